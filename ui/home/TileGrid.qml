pragma ComponentBehavior: Bound
import QtQuick
import Settee

// A holder's items, two to a row.
Grid {
    id: grid

    required property var holder

    columns: 2
    spacing: 12

    Repeater {
        model: grid.holder.items

        ItemSlot { width: (grid.width - grid.spacing) / 2 }
    }
}
