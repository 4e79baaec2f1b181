pragma ComponentBehavior: Bound
import QtQuick
import Settee

// The labels under an answer scale, each centred on the column of its position. While no two of them
// are neighbours, they may be wider than their columns.
Row {
    id: row

    // The holder of the labels, and whether two that are shown stand side by side.
    required property var holder
    required property bool crowded
    readonly property real column: width / Math.max(1, holder.count)

    Repeater {
        model: row.holder.items

        Item {
            id: cell

            required property var view

            width: row.column
            height: Math.max(1, label.implicitHeight)

            StepLabel {
                id: label

                x: (cell.width - width) / 2
                width: row.crowded ? cell.width - 4 : cell.width + Math.min(cell.width, 28)
                element: cell.view
            }
        }
    }
}
