import QtQuick
import Settee

// Marks its parent as the control that has the keyboard's focus. An iris ring between two light
// ones: on a light control or page the iris stands out, on a dark or a berry one the light rings
// do, so the mark is plain on every surface. Give it the parent's radius.
Rectangle {
    id: ring

    // The width of each light ring, and of the iris between them.
    readonly property int halo: Theme.ringHalo
    readonly property int line: Theme.ringLine

    anchors.fill: parent
    z: 1
    color: "transparent"
    border.color: Theme.card
    border.width: halo

    Rectangle {
        id: iris

        anchors { fill: parent; margins: ring.halo }
        radius: Math.max(0, ring.radius - ring.halo)
        color: "transparent"
        border.color: Theme.iris
        border.width: ring.line

        Rectangle {
            anchors { fill: parent; margins: ring.line }
            radius: Math.max(0, iris.radius - ring.line)
            color: "transparent"
            border.color: Theme.card
            border.width: ring.halo
        }
    }
}
