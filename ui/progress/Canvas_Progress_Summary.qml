import QtQuick
import QtQuick.Layouts
import Settee

Sheet {
    id: sheet

    component Block: ColumnLayout {
        id: block

        required property var holder
        property alias title: heading.text

        Layout.fillHeight: false
        visible: holder.count > 0
        spacing: 8

        Heading { id: heading; size: Theme.h4; visible: text !== "" }
        ItemColumn { holder: block.holder; spacing: 8 }
    }

    scroll: view.scroll
    escapeCommand: "Close"
    actions: PrimaryButton { key: "Common_Continue"; command: "Close" }

    Heading { key: "Progress-Summary_Header"; Layout.topMargin: 24 }
    Label { key: "Progress-Summary_Intro"; tone: Theme.mutedInk; Layout.topMargin: -12 }
    Block { holder: sheet.view.goal }
    Block { holder: sheet.view.achievements; title: Loc.text("Achievement-List_Header") }
    Block { holder: sheet.view.streak; title: sheet.view.streakHeader.text }
}
