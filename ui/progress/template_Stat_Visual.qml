import QtQuick
import Settee

Card {
    id: card

    required property var view

    spacing: 0

    Heading { element: card.view.amount; tone: Theme.plum; font.family: Theme.sans; font.weight: Font.Bold; size: Theme.h2; lineHeight: 1.1 }
    Caption { element: card.view.description }
}
