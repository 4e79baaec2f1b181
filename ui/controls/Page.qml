import QtQuick
import Settee

// The root of every canvas: a backdrop over the whole display, and content inside the safe area.
// `view` is the canvas's controller; every command from inside goes to it. It is a focus scope, so
// that the keys still reach it when the control that had the focus goes away.
FocusScope {
    id: page

    required property var view
    required property var canvas
    property color color: Theme.paper
    // An opaque page hides what lies below it. A modal one takes every tap and the keyboard.
    readonly property bool opaque: color.a === 1
    property bool modal: true
    // How far the content rises as the page opens. With 0 it is simply there.
    property real entrance: 16
    // The command of the screen's close button.
    property string closeCommand
    // Sent on Escape: what the screen's own close or back control sends, if it has one.
    property string escapeCommand: closeCommand
    // The controls that Left and Right press, as a tap would, where the screen has a way back and on.
    // Typed as items, so that a page with no buttons, such as the splash, loads no control types
    // before its first frame.
    property Item backward: null
    property Item forward: null
    // Set on a card in play: where no control has the focus, Return, Enter and Space press `forward` too.
    property bool forwardAtRest: false
    // What a screen reader says as the page opens: its name. Without one it is the first heading in sight.
    property string title
    // What the page shows now, where that changes while it stays open, such as the card in play. The
    // reader hears it after the name, as the page opens and each time it changes.
    property string subject
    // The name that the reader hears, and what it hears after it.
    readonly property string heard: arrival.heard
    readonly property string told: arrival.told
    property alias backdrop: backdropPanel.data
    default property alias content: safePanel.data

    readonly property bool shown: canvas.shown
    // Set while a modal page above covers this one. A screen reader then meets it as one object out of
    // sight, with nothing in it; a page with no role of its own stands in the tree only then.
    property bool hiddenFromReader: false
    readonly property var safeAnchors: canvas.safeArea.anchors
    // Set on a page with nothing to scroll and no control, such as the splash: it then has neither the
    // scrolling keys nor the ring's return, which know the controls by their types, so that its first
    // frame waits for none of those types.
    property bool plain: false

    // Tells a screen reader where the couple now is, as a step of the page shows.
    function arrive() {
        arrival.arrive();
    }

    focus: true
    Accessible.ignored: !hiddenFromReader && Accessible.role === Accessible.NoRole
    Keys.forwardTo: scrollKeys.item ? [pageKeys, scrollKeys.item] : [pageKeys]
    onShownChanged: {
        if (!shown)
            return;
        arrival.open();
        if (entrance > 0)
            opening.restart();
    }
    onSubjectChanged: if (subject !== "") arrival.arriveAtSubject()

    Arrival {
        id: arrival

        // Over the whole page: a reader takes a resting place inside an item of no size as out of sight.
        anchors.fill: parent
        page: page
        content: safePanel
        shown: page.shown
        title: page.title
        subject: page.subject
    }
    PageKeys {
        id: pageKeys

        page: page
        escapeCommand: page.escapeCommand
        backward: page.backward
        forward: page.forward
        forwardAtRest: page.forwardAtRest
    }
    // Loaded by their files' names, so that a plain page compiles neither.
    Loader {
        id: scrollKeys

        Component.onCompleted: if (!page.plain) setSource("ScrollKeys.qml", { content: safePanel })
    }
    Loader {
        Component.onCompleted: if (!page.plain) setSource("RingOnReturn.qml", { page: page })
    }

    MouseArea {
        anchors.fill: parent
        visible: page.modal
        acceptedButtons: Qt.AllButtons
        onPressed: page.forceActiveFocus()
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: backdropPanel

        anchors.fill: parent
        color: page.color
    }

    Item {
        id: safePanel

        x: page.width * page.safeAnchors[0]
        y: page.height * (1 - page.safeAnchors[3])
        width: page.width * (page.safeAnchors[2] - page.safeAnchors[0])
        height: page.height * (page.safeAnchors[3] - page.safeAnchors[1])
        transform: Translate { id: rise }
    }

    ParallelAnimation {
        id: opening

        NumberAnimation { target: safePanel; property: "opacity"; from: 0.2; to: 1; duration: Theme.gentle }
        NumberAnimation {
            target: rise
            property: "y"
            from: page.entrance
            to: 0
            duration: Theme.gentle
            easing.type: Easing.OutCubic
        }
    }
}
