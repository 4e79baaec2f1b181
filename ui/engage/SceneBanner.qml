import QtQuick
import QtQuick.Layouts
import Settee

// A drawing on a tinted card at the head of a column. It takes only the room that the column has
// to spare, and is left out where that is too little.
Item {
    id: banner

    property alias sprite: picture.sprite
    property alias tint: card.color

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.maximumHeight: 208

    Rectangle {
        id: card

        anchors { fill: parent; bottomMargin: 12 }
        visible: height >= 56
        radius: Theme.cardRadius
        color: Theme.blush

        Picture {
            id: picture

            anchors { fill: parent; margins: card.height / 12 }
        }
    }
}
