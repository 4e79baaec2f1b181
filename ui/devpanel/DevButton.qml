import QtQuick
import Settee

// A button of the developer panel. It is filled when the panel has given it a colour.
Tap {
    id: button

    required property var view
    readonly property bool filled: view.color.a > 0

    command: view.command
    text: view.caption
    radius: 12
    topInset: 3
    bottomInset: 3
    rightInset: 6
    leftPadding: view.ticked ? 32 : 12
    rightPadding: 18

    background: Rectangle {
        radius: button.radius
        color: button.dimmed(Theme.tint(button.view, Theme.lilac))

        Icon {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: button.view.ticked
            symbol: "check"
            size: 18
            color: Theme.card
        }
    }
    contentItem: Label {
        text: button.text
        tone: button.filled ? Theme.card : Theme.ink
        size: Theme.small
        font.weight: Font.DemiBold
        lineHeight: 1
        wrapMode: Text.NoWrap
        centered: true
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
