import QtQuick
import QtQuick.Layouts
import Settee

// The screen of a Scale_Play: the statement on a card, and under it the answer controls with their step labels.
Page {
    id: page

    // The controller's Play_Colors, and the element that holds Next back; either may be left out.
    property var colors: null
    property var blocker: null
    // The controls span one column for each position, and so do the labels.
    property alias controls: answers.data
    readonly property int positions: Math.max(1, view.steps.count)
    readonly property real column: answers.width / positions
    readonly property bool roomy: height > 660

    color: Theme.tint(colors, Theme.lilac)
    closeCommand: "Close"
    backward: buttons.backButton
    forward: buttons.nextButton
    forwardAtRest: true
    title: view.title.text
    subject: view.statement.active ? view.statement.text : ""

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: page.roomy ? 32 : 16
        spacing: 0

        PlayTopBar { bar: page.view.bar; colors: page.colors }

        Label {
            Layout.margins: Theme.margin
            Layout.topMargin: page.roomy ? 16 : 0
            Layout.bottomMargin: page.roomy ? 24 : 10
            element: page.view.title
            tone: page.colors ? page.colors.ink : Theme.ink
            size: page.roomy ? Theme.body : Theme.small
            font.weight: Font.Medium
            centered: true
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: page.roomy ? 24 : 16
            Layout.rightMargin: Layout.leftMargin
            Layout.bottomMargin: page.roomy ? 40 : 22

            Rectangle {
                anchors { fill: card; leftMargin: 6; rightMargin: 6; topMargin: 60; bottomMargin: -10 }
                visible: card.visible
                radius: Theme.cardRadius
                color: Theme.ink
                opacity: 0.08
            }

            Rectangle {
                id: card

                anchors.fill: parent
                visible: page.view.statement.active
                radius: Theme.cardRadius
                color: Theme.card

                FittedHeading {
                    id: statement

                    anchors { left: parent.left; right: parent.right; top: parent.top; bottom: answers.top }
                    anchors.margins: page.roomy ? 24 : 14
                    element: page.view.statement
                    size: page.roomy ? Theme.h1 : Theme.h2
                    centered: true
                    onTextChanged: arrival.restart()

                    NumberAnimation on opacity { id: arrival; from: 0.2; to: 1; duration: 2 * Theme.gentle }
                }

                ColumnLayout {
                    id: answers

                    anchors { left: parent.left; right: parent.right; bottom: labels.top; margins: 16; bottomMargin: 6 }
                    spacing: page.roomy ? 12 : 2
                }

                StepLabels {
                    id: labels

                    anchors { left: answers.left; right: answers.right; bottom: parent.bottom }
                    anchors.bottomMargin: page.roomy ? 32 : 14
                    holder: page.view.steps
                    crowded: page.view.crowded
                }
            }
        }

        PlayButtons {
            id: buttons

            Layout.leftMargin: page.roomy ? 24 : 16
            Layout.rightMargin: Layout.leftMargin
            previous: page.view.previous
            next: page.view.next
            label: page.view.nextLabel
            blocker: page.blocker
            colors: page.colors
        }
    }
}
