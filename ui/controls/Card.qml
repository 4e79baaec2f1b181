import QtQuick
import QtQuick.Layouts
import Settee

// A rounded surface as high as the column inside it. On a tint it has no hairline.
Rectangle {
    id: card

    property int padding: 16
    property alias spacing: column.spacing
    default property alias rows: column.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.tileRadius
    color: Theme.card
    border.color: Theme.hairline
    border.width: Qt.colorEqual(color, Theme.card) ? 1 : 0

    ColumnLayout {
        id: column

        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: 8
    }
}
