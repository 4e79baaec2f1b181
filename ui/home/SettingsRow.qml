import QtQuick
import QtQuick.Layouts
import Settee

// One setting: an icon on a tint, its name, and a mark that tells where the tap leads.
Tap {
    id: row

    property string symbol
    property color tint
    property color tone
    property string mark: "chevron_right"

    Layout.fillWidth: true
    padding: 8
    radius: 14

    background: Rectangle {
        radius: row.radius
        visible: row.down
        color: Theme.sand
    }
    contentItem: RowLayout {
        spacing: 14

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: row.tint

            Icon { anchors.centerIn: parent; symbol: row.symbol; size: 22; color: row.tone }
        }

        Label { text: row.text; font.weight: Font.Medium; lineHeight: 1; Accessible.ignored: true }
        Icon { implicitWidth: 24; symbol: row.mark; size: row.mark === "chevron_right" ? 24 : 18; color: Theme.mutedInk }
    }
}
