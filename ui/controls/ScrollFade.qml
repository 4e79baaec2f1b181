import QtQuick
import Settee

// A soft fade over the bottom edge of a view while more of its content lies below, so that a list
// cut off above a fixed button reads as one that goes on. It takes no taps.
Rectangle {
    id: fade

    required property Flickable scroller
    // The colour of what lies behind the view.
    property color shade: Theme.paper
    // How much may lie below unseen without counting, such as an empty margin at the end.
    property real slack: 1
    readonly property bool moreBelow: scroller.contentHeight - scroller.height - scroller.contentY + scroller.originY > slack

    parent: scroller
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: Math.min(40, scroller.height / 4)
    enabled: false
    opacity: moreBelow ? 1 : 0
    visible: opacity > 0
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.rgba(fade.shade.r, fade.shade.g, fade.shade.b, 0) }
        GradientStop { position: 1; color: fade.shade }
    }

    Behavior on opacity { NumberAnimation { duration: Theme.gentle } }
}
