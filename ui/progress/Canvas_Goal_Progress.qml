import QtQuick
import QtQuick.Layouts
import Settee

Sheet {
    id: sheet

    readonly property var meter: view.meter

    color: Theme.sage
    scroll: view.scroll
    escapeCommand: "Continue"
    actions: PrimaryButton { key: "Common_Continue"; command: "Continue" }

    Spare {}
    Halo {
        id: halo

        GoalLooks { anchors.centerIn: parent; width: halo.size * 0.68; height: width; looks: sheet.meter.looks }
    }
    Heading { element: sheet.view.title; centered: true }
    Label { element: sheet.view.description; tone: Theme.plum; centered: true; Layout.topMargin: -8 }
    Card {
        border.width: 0

        TitledBar {
            title: Loc.text("Progress-Summary_WeeklyGoal")
            amount: sheet.view.points.text
            element: sheet.meter.bar

            // What exceeds the goal runs a second lap, in gold.
            overlay: Bar {
                anchors.fill: parent
                element: sheet.meter.overflow
                tone: Theme.gold
                color: "transparent"
                Accessible.name: Loc.text("Progress-Summary_WeeklyGoal")
                Accessible.ignored: fill === 0
            }
        }
        Part {
            visible: sheet.view.tip.active
            spacing: 4
            Layout.topMargin: 8

            Heading { key: "Goal-Progress_Tip_Title"; size: Theme.h4 }
            Caption { element: sheet.view.tip }
        }
    }
    Spare {}
}
