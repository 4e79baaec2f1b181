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
        Heading { text: header.title; size: text.length > 18 ? Theme.h2 : Theme.h1 }
    }

    StreakButton { streak: header.view.streak; visible: header.showsStreak && streak.active }
}
