pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

// A holder's items, one below the other, each as wide as the column and as high as it asks to be.
Column {
    id: column

    required property var holder

    Layout.fillWidth: true
    // The items take their width from the column, so it must not take its own from them.
    Layout.preferredWidth: 1
    visible: holder.active && holder.count > 0
    spacing: 12

    Repeater {
        model: column.holder.items

        ItemSlot { width: column.width }
    }
}
