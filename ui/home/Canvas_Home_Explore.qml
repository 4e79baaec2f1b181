import QtQuick
import Settee

HomeTab {
    id: tab

    title: Loc.text("Home_Tab_Explore")

    spacing: 8

    Item { implicitHeight: 0 }

    HomeHeader {
        view: tab.view
        intro: Loc.text("Home_Explore_Intro")
        title: Loc.text("Home_Tab_Explore")
    }

    ItemColumn { holder: tab.view.sections; sight: tab.scroller }
}
