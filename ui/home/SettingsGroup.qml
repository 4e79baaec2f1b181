import QtQuick
import QtQuick.Layouts
import Settee

// A titled card of SettingsRows.
ColumnLayout {
    id: group

    property string key
    default property alias rows: card.rows

    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin
    Layout.topMargin: 4
    Layout.fillHeight: false
    spacing: 10
    children: [
        Heading { key: group.key; size: Theme.h3 },
        Card { id: card; padding: 6; spacing: 0 }
    ]
}
