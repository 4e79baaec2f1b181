import QtQuick
import QtQuick.Layouts
import Settee

Page {
    id: page

    color: Theme.tint(view.colors, Theme.sky)
    closeCommand: "Close_Game"
    backdrop: Confetti { element: page.view.confetti.generator }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PlayTopBar { colors: page.view.colors; closeCommand: page.closeCommand }
        PlayTitle { element: page.view.title; tone: page.view.colors.ink; roomy: page.height > 700 }
        CardTable { holder: page.view.cards; Layout.bottomMargin: page.height > 700 ? 56 : Theme.margin }
    }
}
