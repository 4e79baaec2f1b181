import QtQuick
import QtQuick.Layouts
import Settee

// A card as large as its slot, on the edge of the card below it. A long text shrinks to fit.
Item {
    id: card

    required property var view
    readonly property bool roomy: height > 420 && width > 300
    // What a screen reader hears of the card.
    readonly property string said: view.question.active ? view.question.text : ""

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 6; rightMargin: 6 }
        height: 2 * Theme.cardRadius + 10
        radius: Theme.cardRadius
        color: Theme.track
    }

    Rectangle {
        id: face

        anchors { fill: parent; bottomMargin: 10 }
        radius: Theme.cardRadius
        color: Theme.card
    }

    ColumnLayout {
        anchors { fill: face; margins: card.roomy ? 28 : 20; bottomMargin: 52; topMargin: card.roomy ? 52 : 20 }
        spacing: 12

        FittedHeading {
            Layout.fillHeight: true
            Layout.preferredHeight: 1
            element: card.view.question
            size: card.roomy && text.length < 150 ? Theme.h1 : Theme.h2
            centered: true
        }

        CardSpinner {
            Layout.fillWidth: true
            Layout.preferredHeight: card.roomy ? 168 : 112
            view: card.view.spinner
        }

        Repeater {
            model: card.view.feedback.items

            DailyFeedback {}
        }
    }

    IconButton {
        anchors { right: face.right; bottom: face.bottom; margins: 10 }
        visible: card.view.question.active
        command: "Share_Question"
        symbol: "share"
        key: "Common_Share"
        textColor: Theme.mutedInk
    }

    Repeater {
        model: card.view.feedback.items

        Confetti {
            required property var view

            element: view.confetti
        }
    }
}
