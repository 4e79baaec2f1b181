import QtQuick
import QtQuick.Layouts
import Settee

// The row of tab buttons. Each sends its command to the tab that it leads to.
Rectangle {
    id: footer

    required property var current
    readonly property var home: current.home

    implicitHeight: 68
    color: Theme.card

    Rectangle { width: footer.width; height: 1; color: Theme.hairline }

    RowLayout {
        anchors { fill: parent; leftMargin: 2; rightMargin: 2 }
        spacing: 0
        Accessible.role: Accessible.PageTabList
        Accessible.name: Loc.text("Home_Tab_List")

        HomeTabButton { key: "Home_Tab_ThisWeek"; symbol: "home"; target: footer.home.thisWeek; current: footer.current }
        HomeTabButton { key: "Home_Tab_Explore"; symbol: "explore"; target: footer.home.explore; current: footer.current }
        HomeTabButton {
            key: "Home_Tab_Score"
            symbol: "favorite"
            element: footer.home.scoreButton
            target: footer.home.score
            current: footer.current
        }
        HomeTabButton { key: "Home_Tab_Settings"; symbol: "settings"; target: footer.home.settings; current: footer.current }
    }
}
