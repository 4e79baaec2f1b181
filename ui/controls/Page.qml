import QtQuick
import Settee

// The root of every canvas: a backdrop over the whole display, and content inside the safe area.
// `view` is the canvas's controller; every command from inside goes to it.
Item {
    id: page

    required property var view
    required property var canvas
    property color color: Theme.paper
    // An opaque page hides what lies below it. A modal one takes every tap and the keyboard.
    readonly property bool opaque: color.a === 1
    property bool modal: true
    // How far the content rises as the page opens. With 0 it is simply there.
    property real entrance: 16
    // Sent on Escape.
    property string closeCommand
    property alias backdrop: backdropPanel.data
    default property alias content: safePanel.data

    readonly property bool shown: canvas.shown
    readonly property var safeAnchors: canvas.safeArea.anchors

    focus: true
    Keys.onEscapePressed: if (closeCommand) Shell.send(page, closeCommand)
    onShownChanged: if (shown && entrance > 0) opening.restart()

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
