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
    // What a screen reader says as the page opens: its name. Without one it is the first heading in sight.
    property string title
    // What the page shows now, where that changes while it stays open, such as the card in play. It is
    // said each time it changes, by the resting place and by the backward and forward controls.
    property string subject
    // The name that the reader hears.
    readonly property string heard: title || (rest.found ? rest.found.text : "")
    property alias backdrop: backdropPanel.data
    default property alias content: safePanel.data

    readonly property bool shown: canvas.shown
    readonly property var safeAnchors: canvas.safeArea.anchors

    // Gives the resting place the focus, so that a screen reader hears where the couple now is: as the
    // page opens, and as a step of it shows while it stays open. Until the step has settled a place that
    // names nothing holds the focus; then the resting place takes it with the name of the first heading in
    // sight, and so is announced also where it had the focus before. The keyboard sees no difference.
    function arrive() {
        hush.focus = true;
        settling.restart();
    }

    function settle() {
        // A control that has taken the focus meanwhile keeps it.
        if (page.activeFocus && !hush.activeFocus)
            return;
        // The heading that the resting place says is not heard a second time.
        if (rest.found)
            rest.found.Accessible.ignored = false;
        rest.found = firstHeading(safePanel);
        if (rest.found)
            rest.found.Accessible.ignored = !page.title || rest.found.text === page.title;
        rest.focus = true;
    }

    function firstHeading(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (!child.visible || child.opacity === 0)
                continue;
            if (child.heading === true && child.text !== "" && inSight(child))
                return child;
            const found = firstHeading(child);
            if (found)
                return found;
        }
        return null;
    }

    function inSight(item) {
        const place = item.mapToItem(page, 0, 0);
        return place.x + item.width > 0 && place.x < page.width && place.y + item.height > 0 && place.y < page.height;
    }

    // Only what a tap could press: a shown control that takes input and lies under no Cover.
    function press(control) {
        if (control)
            control.press();
    }

    focus: true
    Keys.onEscapePressed: if (escapeCommand) Shell.send(page, escapeCommand)
    Keys.onLeftPressed: press(backward)
    Keys.onRightPressed: press(forward)
    onShownChanged: {
        if (!shown)
            return;
        // A screen opens with no control chosen, also when it was open before.
        arrive();
        if (entrance > 0)
            opening.restart();
    }

    Item { id: hush }

    Timer { id: settling; interval: 0; onTriggered: page.settle() }

    // Holds the keyboard's focus while no control has it, and gives a screen reader the page's name.
    Item {
        id: rest

        property Text found: null

        focus: true
        Accessible.role: Accessible.Heading
        Accessible.name: page.heard
        Accessible.ignored: Accessible.name === ""
        Accessible.description: page.subject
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
