import QtQuick
import QtQuick.Layouts
import Settee

// The app's page in the system settings: the switch that allows its notifications.
SystemSheet {
    id: sheet

    title: Loc.text("System_Settings_Title")
    actions: SystemButton { key: "System_Done"; command: "Close"; main: true }

    Tap {
        id: row

        Layout.fillWidth: true
        padding: 16
        radius: Theme.fieldRadius
        key: "System_Settings_Notifications"
        command: "Toggle"
        target: sheet.sheets
        checkable: true
        on: sheet.sheets.permitted

        background: Rectangle { radius: row.radius; color: row.down ? Theme.hairline : Theme.sand }
        contentItem: RowLayout {
            spacing: 8

            Label { text: row.text; font.weight: Font.Medium; lineHeight: 1; Accessible.ignored: true }
            Rectangle {
                implicitWidth: 48
                implicitHeight: 28
                radius: 14
                color: sheet.sheets.permitted ? Theme.iris : Theme.mutedInk

                Rectangle {
                    x: sheet.sheets.permitted ? 23 : 3
                    y: 3
                    width: 22
                    height: 22
                    radius: 11
                    color: Theme.card

                    Behavior on x { NumberAnimation { duration: Theme.quick } }

                    Icon {
                        anchors.centerIn: parent
                        visible: sheet.sheets.permitted
                        symbol: "check"
                        size: 16
                        color: Theme.iris
                    }
                }
            }
        }
    }

    Caption { key: "System_Notifications_Detail" }
}
