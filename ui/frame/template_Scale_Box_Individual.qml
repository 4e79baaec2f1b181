import QtQuick
import Settee

Tap {
    id: box

    required property var view

    implicitHeight: Theme.buttonHeight
    radius: Theme.fieldRadius
    command: "Set_Active"
    text: view.number.text
    exclusive: true
    on: view.chosen
    Accessible.role: Accessible.RadioButton
    Accessible.checked: view.chosen

    background: Rectangle {
        radius: box.radius
        color: box.view.chosen ? box.dimmed(Theme.berry) : box.down ? Theme.sand : Theme.card
        border.color: Qt.darker(Theme.hairline, 1.15)
        border.width: box.view.chosen ? 0 : 1
    }
    contentItem: Label {
        text: box.text
        tone: box.view.chosen ? Theme.card : Theme.ink
        size: box.view.chosen ? Theme.h3 : Theme.action
        font.weight: box.view.chosen ? Font.Bold : Font.Medium
        lineHeight: 1
        centered: true
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
