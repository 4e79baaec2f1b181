import QtQuick
import QtQuick.Layouts
import Settee

Tap {
    id: row

    required property var view

    implicitHeight: Theme.buttonHeight
    horizontalPadding: 16
    radius: Theme.fieldRadius
    command: "Open"
    text: view.date.text

    background: Rectangle {
        radius: row.radius
        color: row.down ? Theme.sand : Theme.card
        border.color: Theme.hairline
    }
    contentItem: RowLayout {
        spacing: 12

        Icon { symbol: "event"; size: 20; color: Theme.iris }
        Label { element: row.view.date; font.weight: Font.Medium; lineHeight: 1; Accessible.ignored: true }
        Icon { symbol: "chevron_right"; color: Theme.mutedInk }
    }
}
