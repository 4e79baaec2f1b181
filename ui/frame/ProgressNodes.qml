pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

// A holder of progress nodes, which share its width.
Row {
    id: row

    required property var holder

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    visible: holder.active
    spacing: 6

    Repeater {
        model: row.holder.items

        ProgressNode { width: (row.width + row.spacing) / Math.max(1, row.holder.count) - row.spacing }
    }
}
