import QtQuick
import Settee

Card {
    id: section

    required property var view

    Heading { element: section.view.name; size: Theme.h3 }
    Caption { element: section.view.description }
    PrimaryButton { label: section.view.button; command: section.view.command }
}
