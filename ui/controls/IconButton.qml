import QtQuick
import Settee

// A round button with an icon. Give it a `key` for its accessible name.
Tap {
    id: button

    property string symbol
    property int size: Theme.touchTarget
    property color color: "transparent"
    property color textColor: Theme.tint(element, Theme.ink)
    property bool outlined: false

    implicitWidth: size
    implicitHeight: size
    radius: size / 2

    background: Rectangle {
        radius: button.radius
        color: button.down && button.color.a === 0 ? Theme.track : button.dimmed(button.color)
        border.color: button.textColor
        border.width: button.outlined ? 2 : 0
    }
    contentItem: Icon {
        symbol: button.symbol
        color: button.textColor
    }
}
