import QtQuick
import QtQuick.Layouts
import Settee

// One option of a list to choose from. A mark, not only the tint, shows that it is chosen.
Tap {
    id: row

    property string detail
    property bool chosen: false
    // Several may be chosen at once.
    property bool multiple: false

    horizontalPadding: 16
    verticalPadding: detail ? 10 : 16
    Accessible.role: multiple ? Accessible.CheckBox : Accessible.RadioButton
    Accessible.checked: chosen

    background: Rectangle {
        radius: row.radius
        color: row.chosen ? Theme.blush : row.down ? Theme.sand : Theme.card
        border.color: row.chosen ? Theme.berry : Theme.hairline
        border.width: row.chosen ? 2 : 1
    }
    contentItem: RowLayout {
        spacing: 12

        ColumnLayout {
            spacing: 0

            Label { text: row.text; font.weight: Font.Medium; lineHeight: 1 }
            Caption { text: row.detail; visible: text !== ""; lineHeight: 1 }
        }

        Icon {
            symbol: row.multiple ? (row.chosen ? "check_box" : "check_box_outline_blank")
                                 : (row.chosen ? "check_circle" : "radio_button_unchecked")
            color: row.chosen ? Theme.berry : Theme.mutedInk
        }
    }
}
