import QtQuick
import Settee

// The toasts sit above the tab bar and a screen's main action, and leave the rest of the screen usable.
Page {
    id: page

    color: "transparent"
    modal: false
    entrance: 0

    ItemColumn {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12; bottomMargin: 92 }
        holder: page.view.toasts
        spacing: 8
    }
}
