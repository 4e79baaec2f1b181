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

    Repeater {
        model: page.view.cards.items

        ItemSlot { width: stage.width; height: stage.height }
    }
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
}
