import QtQuick
import Settee

// The goal's card carries its own title, so the section shows none.
Item {
    id: section

    required property var view

    implicitHeight: items.implicitHeight

    ItemColumn {
        id: items

        x: Theme.margin
        width: section.width - 2 * Theme.margin
        holder: section.view.activities
    }
}
