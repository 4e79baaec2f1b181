pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

// A holder of progress nodes, which share its width. A reader hears them as the step in play.
Row {
    id: row

    required property var holder
    // The node of the step in play is the one that is on.
    readonly property int reached: {
        for (let i = 0; i < nodes.count; ++i) {
            const node = nodes.itemAt(i) as ProgressNode;
            if (node && node.view.isOn)
                return i + 1;
        }
        return 0;
    }

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    visible: holder.active
    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: reached > 0 ? Loc.format("Welcome_Step", reached, nodes.count) : ""
    Accessible.ignored: reached === 0

    Repeater {
        id: nodes

        model: row.holder.items

        ProgressNode { width: (row.width + row.spacing) / Math.max(1, row.holder.count) - row.spacing }
    }
}
