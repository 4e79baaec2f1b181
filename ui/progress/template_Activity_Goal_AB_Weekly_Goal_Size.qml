import QtQuick
import QtQuick.Layouts
import Settee

// The larger of the weekly goal's two cards.
ProgressCard {
    id: card

    required property var view

    command: "Open_Goal_Explanation"
    text: view.name.text + ", " + view.points.text
    color: Theme.sage
    padding: Theme.margin
    contentItem: ColumnLayout {
        spacing: 12

        RowLayout {
            ColumnLayout {
                spacing: 4

                Heading { element: card.view.name; size: Theme.h2 }
                Label { element: card.view.points; tone: Theme.plum }
            }
            GoalLooks { looks: card.view.looks; implicitWidth: 96; implicitHeight: 96 }
        }
        Bar { element: card.view.bar; implicitHeight: 16; Accessible.name: card.view.name.text }
    }
}
