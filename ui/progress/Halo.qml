import QtQuick
import QtQuick.Layouts
import Settee

// The stage of a celebration: two soft rings around what it holds. It takes a column's spare height.
Item {
    id: halo

    property color color: Theme.card
    property int smallest: 132
    property int largest: 280
    readonly property int size: Math.min(width, height, largest)
    default property alias content: stage.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.maximumHeight: largest
    implicitHeight: smallest

    Rectangle {
        anchors.centerIn: parent
        width: halo.size
        height: width
        radius: width / 2
        color: halo.color
        opacity: 0.45
    }
    Rectangle {
        id: stage

        anchors.centerIn: parent
        width: Math.round(halo.size * 0.82)
        height: width
        radius: width / 2
        color: halo.color
    }
}
