import QtQuick
import QtQuick.Layouts
import Settee

ProgressCard {
    id: card

    required property var view

    command: "Open_Goal_Explanation"
    text: view.name.text
    Accessible.description: view.points.text
    leftPadding: 12
    contentItem: RowLayout {
        spacing: 10

        GoalLooks { looks: card.view.looks; implicitWidth: 52; implicitHeight: 52 }
        TitledBar { told: true; title: card.view.name.text; amount: card.view.points.text; element: card.view.bar }
    }
}
