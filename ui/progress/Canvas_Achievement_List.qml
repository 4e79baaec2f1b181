pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

Sheet {
    id: sheet

    closeCommand: "Close"

    Heading { key: "Achievement-List_Header" }
    Label { key: "Achievement-List_Description"; tone: Theme.mutedInk; Layout.topMargin: -8 }
    Grid {
        id: grid

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        columns: 3
        spacing: 8

        Repeater {
            model: sheet.view.tiles.items

            ItemSlot { width: Math.floor((grid.width - 2 * grid.spacing) / 3) }
        }
    }
}
