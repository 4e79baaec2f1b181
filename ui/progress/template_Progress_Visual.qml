import QtQuick
import QtQuick.Layouts
import Settee

// A row for the weekly goal, an achievement or the streak, whichever of its three parts is active.
Item {
    id: row

    required property var view
    readonly property bool isGoal: view.looks.active
    readonly property bool isStreak: view.week.active
    readonly property string title: isStreak ? Loc.text("Streak_Button")
                                  : isGoal ? Loc.text("Progress-Summary_WeeklyGoal") : view.badge.title.text

    implicitHeight: card.implicitHeight

    Confetti { element: row.view.celebration.behind }
    ProgressCard {
        id: card

        width: row.width
        command: "Open_Information"
        text: row.title
        // The amount, "1 of 5" or "0.2 of 1 hour", or for the streak the days done, so that the row is heard whole.
        Accessible.description: row.isStreak ? marks.heard : row.view.amountHeard.text
        color: row.isGoal ? Theme.sage : Theme.card
        verticalPadding: row.isGoal ? 16 : 12
        leftPadding: 12
        contentItem: RowLayout {
            spacing: 12

            GoalLooks { visible: row.isGoal; looks: row.view.looks; implicitWidth: 52; implicitHeight: 52 }
            Badge { visible: row.view.badge.active; badge: row.view.badge; size: 52 }
            Picture {
                visible: row.isStreak && row.width > 320
                sprite: "scenes/streak"
                implicitWidth: 72
                implicitHeight: 52
                Layout.margins: -10
            }
            TitledBar {
                visible: !row.isStreak
                told: true
                title: row.title
                amount: row.view.amount.text
                element: row.view.bar
                tone: row.isGoal ? Theme.pine : Theme.iris
            }
            WeekMarks { id: marks; visible: row.isStreak; week: row.view.week; Accessible.ignored: true }
        }
    }
    Confetti { element: row.view.celebration.front }
}
