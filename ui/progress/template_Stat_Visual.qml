import QtQuick
import Settee

Card {
    id: card

    required property var view

    spacing: 0

    Label { element: card.view.amount; tone: Theme.plum; size: Theme.h2; font.weight: Font.Bold }
    Caption { element: card.view.description }
}
