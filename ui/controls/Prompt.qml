import QtQuick
import Settee

// A card that rises from the bottom edge over the dimmed screen below, as high as its content.
Page {
    id: prompt

    property alias spacing: column.spacing
    property alias cardColor: card.color
    default property alias rows: column.rows

    color: Theme.scrim
    entrance: 48
    // Heard as a dialog, as a system's is.
    Accessible.role: Accessible.Dialog
    Accessible.name: heard
    Accessible.description: told

    Rectangle {
        id: card

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        height: Math.min(column.implicitHeight + Theme.cardRadius, parent.height - 16)
        radius: Theme.cardRadius
        color: Theme.paper

        ScrollColumn {
            id: column

            anchors { fill: parent; topMargin: Theme.cardRadius - 4; bottomMargin: 4 }
        }

        IconButton {
            anchors { right: parent.right; top: parent.top; margins: 8 }
            visible: command !== ""
            command: prompt.closeCommand
            symbol: "close"
            key: "Common_Close"
        }
    }
}
