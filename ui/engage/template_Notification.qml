import QtQuick
import QtQuick.Layouts
import Settee

Card {
    id: row

    required property var view

    spacing: 12

    // A reader hears each reminder's day and time with the reminder's name, as two of them stand on one page.
    function named(what: string): string {
        return row.view.header.text ? row.view.header.text + ": " + what : what;
    }

    Tap {
        id: toggle

        readonly property int inset: Theme.ringWidth + 3

        // It reaches out over the card's margin, so that its ring goes round its text and switch.
        Layout.fillWidth: true
        Layout.margins: -inset
        padding: inset
        command: "Toggle"
        text: row.view.header.text
        radius: 12
        checkable: true
        on: row.view.on
        Accessible.description: row.view.description.active ? row.view.description.text : ""

        contentItem: RowLayout {
            spacing: 12

            ColumnLayout {
                spacing: 2

                Label { text: toggle.text; font.weight: Font.DemiBold; Accessible.ignored: true }
                Caption { element: row.view.description; Accessible.ignored: true }
            }

            Rectangle {
                implicitWidth: 52
                implicitHeight: 32
                radius: height / 2
                color: row.view.on ? Theme.pine : Theme.sand
                border.color: row.view.on ? Theme.pine : Theme.mutedInk

                Rectangle {
                    x: row.view.on ? 24 : 4
                    y: 4
                    width: 24
                    height: width
                    radius: width / 2
                    color: row.view.on ? Theme.card : Theme.mutedInk

                    Behavior on x { NumberAnimation { duration: Theme.quick } }

                    Icon { anchors.centerIn: parent; visible: row.view.on; symbol: "check"; size: 16; color: Theme.pine }
                }
            }
        }
    }

    // Side by side where a weekday's name has the room.
    GridLayout {
        visible: row.view.preference.active
        columns: row.width < 320 && row.view.day.active ? 1 : 2
        columnSpacing: 8
        rowSpacing: 8

        Label {
            visible: !row.view.day.active
            key: "Notifications_Everyday"
            font.weight: Font.Medium
        }
        Dropdown {
            element: row.view.day
            aid: row.view.dayAid
            label: row.named(Loc.text("Notifications_Day"))
        }
        Dropdown {
            Layout.fillWidth: row.width < 320 && row.view.day.active
            Layout.preferredWidth: 128
            element: row.view.hour
            aid: row.view.hourAid
            label: row.named(Loc.text("Notifications_Hour"))
        }
    }
}
