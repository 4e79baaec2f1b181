pragma ComponentBehavior: Bound
import QtQuick
import Settee

// Of the queued cards only the first is active, and it fills the screen.
Page {
    id: page

    closeCommand: "Close"
    entrance: 0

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
