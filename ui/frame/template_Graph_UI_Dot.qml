import QtQuick
import Settee

Rectangle {
    required property var view

    implicitWidth: 12
    implicitHeight: 12
    radius: 6
    color: Theme.card
    border.color: Theme.berry
    border.width: 3
}
