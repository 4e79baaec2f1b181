import QtQuick
import QtQuick.Layouts
import Settee

// The top of a tab: a quiet line, the title under it, and the streak on the right.
RowLayout {
    id: header

    // The tab.
    required property var view
    property bool showsStreak: true
    property string intro
    property string title

    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin
    Layout.fillHeight: false
    spacing: 12

    ColumnLayout {
        spacing: 0

        Caption { text: header.intro; lineHeight: 1 }
        // The title reads best on one line: the largest size at which it fits, and it wraps only at the smallest.
        Heading {
            readonly property real room: header.width - (streakButton.visible ? streakButton.width + header.spacing : 0)
            readonly property real widthAtLargest: metrics.advanceWidth

            text: header.title
            size: widthAtLargest <= room ? Theme.h1
                : widthAtLargest * Theme.h2 / Theme.h1 <= room ? Theme.h2 : Theme.h3

            TextMetrics {
                id: metrics

                font.family: Theme.serif
                font.weight: Font.DemiBold
                font.pixelSize: Theme.h1
                text: header.title
            }
        }
    }

    StreakButton {
        id: streakButton

        streak: header.view.streak
        visible: header.showsStreak && streak.active
    }
}
