import QtQuick
import Settee

// A card that can be tapped, as high as its `contentItem` asks.
Tap {
    id: card

    property color color: Theme.card

    padding: 16
    background: Rectangle {
        radius: card.radius
        color: card.down ? Theme.sand : card.color
        border.color: Theme.hairline
        border.width: Qt.colorEqual(card.color, Theme.card) ? 1 : 0
    }
}
