import QtQuick
import Settee

// The box around a text field or a dropdown.
Rectangle {
    property bool focused: false

    radius: Theme.fieldRadius
    color: Theme.card
    border.color: focused ? Theme.iris : Qt.darker(Theme.hairline, 1.15)
    border.width: focused ? 2 : 1
}
