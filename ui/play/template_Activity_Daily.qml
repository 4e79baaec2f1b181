import QtQuick
import Settee

// The question of the day on the home screen: an arrow while it waits, a tick once it has been opened.
Tap {
    id: card

    required property var view
    readonly property real attention: view.attention.progress

    implicitHeight: question.y + question.height + 60
    radius: Theme.tileRadius + 4
    command: "Activity_Daily_Interact"
    text: view.title.text + ". " + view.description.text

    background: Rectangle {
        radius: card.radius
        color: card.dimmed(Theme.plum)
    }

    Label {
        id: title

        x: Theme.margin
        y: Theme.margin
        width: card.width - 2 * x
        element: card.view.title
        tone: Theme.honey
        size: Theme.tiny
        font.weight: Font.Bold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.7
    }

    Heading {
        id: question

        anchors { left: title.left; right: title.right; top: title.bottom; topMargin: 10 }
        element: card.view.description
        tone: Theme.paper
        size: text.length < 90 && card.width > 320 ? Theme.h2 : Theme.h3
    }

    Caption {
        anchors { left: title.left; right: badge.left; rightMargin: 10; verticalCenter: badge.verticalCenter }
        visible: card.view.done
        key: "Activity_Daily_Done"
        tone: Theme.sage
        lineHeight: 1
        horizontalAlignment: Text.AlignRight
    }

    Rectangle {
        id: badge

        anchors { right: parent.right; bottom: parent.bottom; margins: 14 }
        width: Theme.touchTarget
        height: width
        radius: width / 2
        color: card.view.done ? Theme.sage : Theme.honey

        Icon {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: card.view.done ? 0 : 4 * Math.abs(Math.sin(2 * Math.PI * card.attention))
            symbol: card.view.done ? "check" : "arrow_forward"
        }
    }
}
