import QtQuick
import Settee

Card {
    id: card

    required property var view

    spacing: 0

    // Heard as one, the number with what it counts.
    Label {
        element: card.view.amount
        tone: Theme.plum
        size: Theme.h2
        font.weight: Font.Bold
        Accessible.name: card.view.description.active ? text + " " + card.view.description.text : text
    }
    Caption { element: card.view.description; Accessible.ignored: true }
}
