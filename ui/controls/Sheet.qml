import QtQuick
import QtQuick.Layouts
import Settee

// The usual full screen: a close button, a column that scrolls when it must, and actions below it.
Page {
    id: sheet

    // The Scroll_View element of the column, if the controller has one.
    property alias scroll: column.element
    property alias spacing: column.spacing
    property color closeColor: Theme.ink
    property alias actions: actionColumn.data
    default property alias rows: column.rows

    // Heard as a dialog, as a system's is.
    Accessible.role: Accessible.Dialog
    Accessible.name: heard
    Accessible.description: told

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            implicitHeight: sheet.closeCommand ? 60 : Theme.margin

            IconButton {
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: 10; bottomMargin: 4 }
                visible: command !== ""
                command: sheet.closeCommand
                symbol: "close"
                key: "Common_Close"
                textColor: sheet.closeColor
            }
        }

        ScrollColumn {
            id: column

            Layout.fillWidth: true
            Layout.fillHeight: true
            hintsMore: actionColumn.visible
            fadeShade: sheet.color
        }

        ColumnLayout {
            id: actionColumn

            Layout.fillHeight: false
            Layout.margins: Theme.margin
            Layout.topMargin: 8
            visible: children.length > 0
            spacing: 4
        }
    }
}
