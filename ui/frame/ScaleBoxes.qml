pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

// The row of a Specific_Scale_Box. It breaks into even rows where a box would be too narrow to tap.
Grid {
    id: grid

    required property var element
    readonly property int count: Math.max(1, element.boxes.count)
    readonly property int fitting: Math.max(1, Math.floor((width + spacing) / (Theme.touchTarget + spacing)))

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    visible: element.active
    spacing: count > 5 ? 4 : 8
    columns: Math.ceil(count / Math.ceil(count / fitting))

    Repeater {
        model: grid.element.boxes.items

        ItemSlot { width: (grid.width + grid.spacing) / grid.columns - grid.spacing }
    }
}
