import QtQuick
import Settee

Card {
    id: feedback

    required property var view

    color: view.category === "positive" ? Theme.sage : view.category === "negative" ? Theme.butter : Theme.lilac
    spacing: 6

    Heading { element: feedback.view.title; size: Theme.h4 }
    Label { element: feedback.view.description; size: Theme.small }
}
