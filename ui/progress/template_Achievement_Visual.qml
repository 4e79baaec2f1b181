import QtQuick
import Settee

// Made for a grid of three columns.
ProgressCard {
    id: tile

    required property var view
    readonly property var badge: view.badge
    readonly property bool earned: badge.reached > 0

    command: "Open_Detail"
    text: badge.title.text
    // The tiers reached, as the detail has them: the amount on the tile is a bare number.
    Accessible.description: Loc.format("Achievement-Stars", badge.reached, badge.tiers)
    color: earned ? badge.background.color : Theme.card
    implicitHeight: 152
    padding: 6
    topPadding: 12
    contentItem: Item {
        Badge {
            id: medal

            anchors.horizontalCenter: parent.horizontalCenter
            badge: tile.badge
            size: 68
            locked: !tile.earned
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: medal.bottom }
            width: Math.max(28, amount.implicitWidth + 16)
            height: 22
            radius: height / 2
            color: tile.earned ? Theme.plum : Theme.sand

            Label {
                id: amount

                anchors.centerIn: parent
                element: tile.view.amount
                tone: tile.earned ? Theme.card : Theme.mutedInk
                size: Theme.tiny
                font.weight: Font.Bold
                lineHeight: 1
            }
        }
        Label {
            anchors { fill: parent; topMargin: medal.height + 13 }
            element: tile.badge.title
            tone: tile.earned ? Theme.ink : Theme.mutedInk
            size: Theme.tiny
            font.weight: Font.DemiBold
            lineHeight: 1
            centered: true
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 9
        }
    }
}
