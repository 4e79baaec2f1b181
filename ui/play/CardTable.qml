pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

// Where a holder's cards lie: the current one fills it, the others wait a screen's width to either side.
Item {
    id: table

    required property var holder
    // The text of the card that has come to rest in the middle.
    property string current

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin

    Repeater {
        model: table.holder.items

        ItemSlot {
            readonly property string said: view.place === 0 && item ? item.said : ""

            // The rules move a card evenly; this eases both ends of its way.
            x: Math.sign(view.place) * (1 - Math.cos(Math.PI * view.place)) / 2 * (table.width + 2 * Theme.margin)
            width: table.width
            height: table.height
            onSaidChanged: if (said !== "") table.current = said
        }
    }
}
