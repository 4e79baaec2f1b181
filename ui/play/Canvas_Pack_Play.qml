import QtQuick
import QtQuick.Layouts
import Settee

Page {
    id: page

    readonly property var turn: view.turn

    color: Theme.tint(view.colors, Theme.blush)
    closeCommand: "Close_Game"
    backward: buttons.backButton
    forward: buttons.nextButton
    forwardAtRest: true
    title: turn.description.text
    subject: table.current
    backdrop: Confetti { element: page.view.confetti.generator; visible: !empty && page.view.confetti.active }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PlayTopBar { bar: page.view.bar; colors: page.view.colors; closeCommand: page.closeCommand }

        PlayTitle {
            text: page.turn.description.text
            tone: page.view.colors.ink
            roomy: page.height > 700
            // The line makes room for the countdown beside it.
            horizontalAlignment: countdown.visible ? Text.AlignRight : Text.AlignHCenter
            Layout.rightMargin: countdown.visible ? page.width * 0.42 : Theme.margin

            Countdown {
                id: countdown

                anchors { left: parent.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
                width: page.width * 0.42 - 24
                element: page.turn.countdown
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignLeft
                size: page.height > 700 ? Theme.display : Theme.h1
            }
        }

        CardTable {
            id: table

            holder: page.view.cards

            Icon {
                anchors.centerIn: parent
                z: -1
                symbol: "favorite"
                size: 96
                color: page.view.colors.onInk
                scale: page.view.pastLastCard.active ? 1 : 0

                Behavior on scale { NumberAnimation { duration: 3 * Theme.gentle; easing.type: Easing.OutBack } }
            }
        }

        PlayButtons {
            id: buttons

            Layout.margins: Theme.margin
            Layout.topMargin: page.height > 700 ? 28 : 12
            previous: page.view.previous
            next: page.view.next
            label: page.view.nextLabel
            colors: page.view.colors
        }
    }
}
