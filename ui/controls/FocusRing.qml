import QtQuick
import Settee

// Marks its parent as the control that has the keyboard's focus.
Rectangle {
    anchors.fill: parent
    z: 1
    color: "transparent"
    border.color: Theme.iris
    border.width: 3

    Rectangle {
        anchors { fill: parent; margins: 3 }
        radius: Math.max(0, parent.radius - 3)
        color: "transparent"
        border.color: Theme.card
    }
}
