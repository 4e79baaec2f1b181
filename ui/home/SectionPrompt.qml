import QtQuick
import QtQuick.Layouts
import Settee

// A section that invites the couple to do one thing: its title, a description, a drawing and a button.
// Without a `command` it has no button; anything put inside goes below the description.
Item {
    id: prompt

    required property var view
    property string sprite
    property string description
    property string button
    property string command
    property color color: Theme.lilac
    default property alias rows: card.rows

    implicitHeight: card.y + card.implicitHeight
    children: Card {
        id: card

        x: Theme.margin
        y: 8
        width: prompt.width - 2 * Theme.margin
        padding: 20
        spacing: 14
        color: prompt.color

        RowLayout {
            spacing: 8

            ColumnLayout {
                spacing: 4

                Heading { element: prompt.view.name; size: prompt.width < 360 ? Theme.h4 : Theme.h3 }
                Label { text: prompt.description; size: Theme.small }
            }

            Picture {
                Layout.rightMargin: -8
                Layout.alignment: Qt.AlignTop
                implicitWidth: prompt.width < 360 ? 84 : 116
                implicitHeight: implicitWidth * 0.8
                sprite: prompt.sprite
            }
        }

        PrimaryButton {
            implicitHeight: Math.max(48, implicitContentHeight + 12)
            visible: prompt.command !== ""
            command: prompt.command
            text: prompt.button
            color: Theme.plum
        }
    }
}
