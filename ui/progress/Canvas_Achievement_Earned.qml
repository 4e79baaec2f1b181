pragma ComponentBehavior: Bound
import QtQuick
import Settee

// Of the queued cards only the first is active, and it fills the screen.
Page {
    id: page

    closeCommand: "Close"
    entrance: 0
    backdrop: Repeater {
        model: page.view.cards.items

        Rectangle {
            required property var view

            width: page.width
            height: page.height
            visible: view.active
            color: view.badge.background.color
        }
    }

    // First, as in every sheet, for the keyboard and a screen reader; drawn over the card.
    Item {
        id: stage

        anchors.fill: parent
        z: 1

        IconButton {
            anchors { right: parent.right; top: parent.top; rightMargin: 10; topMargin: 12 }
            command: "Close"
            symbol: "close"
            key: "Common_Close"
        }
    }
    Repeater {
        model: page.view.cards.items

        ItemSlot {
            id: slot

            width: stage.width
            height: stage.height

            // The card is heard as one as it comes: what it is, its name (the page's), and what it says.
            Binding {
                target: page
                property: "subject"
                value: Loc.text("Achievement-Earned_Header") + ". " + slot.view.description.text
                when: slot.view.active
            }
        }
    }
}
