import QtQuick
import Settee

HomeTab {
    id: tab

    title: Loc.text("Home_Tab_ThisWeek")

    HomeHeader {
        view: tab.view
        intro: tab.view.intro.text
        title: tab.view.names.text
    }

    ItemColumn { holder: tab.view.sections; spacing: 16; sight: tab.scroller }
}
