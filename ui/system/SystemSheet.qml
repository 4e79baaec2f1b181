import QtQuick
import QtQuick.Layouts
import Settee

// A dialog of the system's, in the middle of the dimmed app. It is plainer than the app's own
// prompts on purpose: no serif, no berry. Escape or a tap beside it closes it.
FocusScope {
    id: sheet

    readonly property SystemSheets sheets: Shell.sheets
    property string title
    property alias actions: actionColumn.data
    default property alias rows: column.rows

    focus: true
    Accessible.role: Accessible.Dialog
    Accessible.name: title
    // A held Escape closes the sheet and leaves the screen below it alone.
    Keys.onEscapePressed: event => {
        if (!event.isAutoRepeat)
            sheets.send("Close");
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        // The second half of a double tap on the button that opened the sheet must not close it.
        onClicked: if (!opening.running) sheet.sheets.send("Close")
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: card

        anchors.centerIn: parent
        width: Math.min(sheet.width - 32, 350)
        height: Math.min(content.implicitHeight, sheet.height - 32)
        radius: Theme.cardRadius
        color: Theme.card

        MouseArea { anchors.fill: parent }

        ColumnLayout {
            id: content

            anchors.fill: parent
            spacing: 0

            RowLayout {
                Layout.fillHeight: false
                Layout.margins: Theme.margin
                Layout.bottomMargin: 16
                spacing: 12

                Picture { sprite: "app/icon"; implicitWidth: 44; implicitHeight: 44 }
                Label {
                    text: sheet.title
                    size: Theme.action
                    font.weight: Font.DemiBold
                    lineHeight: 1.05
                    Accessible.role: Accessible.Heading
                }
            }

            ScrollColumn {
                id: column

                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 12
            }

            ColumnLayout {
                id: actionColumn

                Layout.fillHeight: false
                Layout.margins: Theme.margin
                Layout.topMargin: 4
                spacing: 8
            }
        }
    }

    // The ring comes back with the window, as on the app's own pages.
    RingOnReturn { page: sheet }

    NumberAnimation on opacity {
        id: opening

        from: 0.2
        to: 1
        duration: 2 * Theme.gentle
        easing.type: Easing.OutQuart
    }
}
