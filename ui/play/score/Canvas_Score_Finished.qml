pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

ResultPage {
    id: page

    component Group: Part {
        id: group

        property string key
        property string symbol
        property color tone

        Layout.topMargin: 4
        spacing: 10

        RowLayout {
            spacing: 8

            Icon { symbol: group.symbol; size: 20; color: group.tone }
            Label { key: group.key; tone: group.tone; font.weight: Font.DemiBold; lineHeight: 1 }
        }

        ItemColumn { holder: group.element }
    }

    loadingKey: "Score-Finished_Loading"
    // Heard with the result's heading: the score, and what the result goes on to show.
    subject: !view.result.active ? "" : [view.score.text + " " + Loc.text("Score-Finished_Out_Of")].concat(
        [[view.positive, "Score-Finished_Positive"], [view.negative, "Score-Finished_Negative"],
         [view.difference, "Score-Finished_Difference"]].filter(group => group[0].active).map(group => Loc.text(group[1])),
        steady.visible ? [Loc.text("Score-Finished_Steady_Title")] : []).join(". ")
    loadingSprite: "scenes/check_in"

    rows: [
        Heading { key: "Score-Finished_Header"; centered: true },
        Caption { Layout.topMargin: -12; element: page.view.date; centered: true },
        ScoreGauge { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 4; result: page.view },
        Group { element: page.view.positive; key: "Score-Finished_Positive"; symbol: "favorite"; tone: Theme.pine },
        Group { element: page.view.negative; key: "Score-Finished_Negative"; symbol: "spa"; tone: Theme.amber },
        Group { element: page.view.difference; key: "Score-Finished_Difference"; symbol: "forum"; tone: Theme.iris },

        Card {
            id: steady

            Layout.topMargin: 12
            visible: !page.view.positive.active && !page.view.negative.active && !page.view.difference.active
            color: Theme.sky
            padding: Theme.margin

            Picture { Layout.alignment: Qt.AlignHCenter; sprite: "scenes/mugs" }
            Heading { key: "Score-Finished_Steady_Title"; size: Theme.h3; centered: true }
            Label { key: "Score-Finished_Steady_Description"; size: Theme.small; centered: true }
        }
    ]
}
