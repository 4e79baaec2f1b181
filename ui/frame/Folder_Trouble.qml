import QtQuick
import QtQuick.Layouts
import Settee

// A window of its own, shown when the app cannot start because its folder cannot be written: what
// is wrong, and which folder. Escape closes it, as the one button does.
Rectangle {
    id: window

    required property string folder

    signal closed

    // For the button, which hands its command here.
    function send(command) {
        closed();
    }

    color: Theme.paper
    Component.onCompleted: closeButton.forceActiveFocus(Qt.ActiveWindowFocusReason)
    Accessible.role: Accessible.Dialog
    Accessible.name: heading.text
    Accessible.description: body.text + " " + folder
    Keys.onEscapePressed: event => {
        if (!event.isAutoRepeat)
            closed();
    }

    Scroller {
        id: scroller

        anchors.fill: parent
        contentHeight: Math.max(content.implicitHeight + 2 * Theme.margin, height)

        ColumnLayout {
            id: content

            x: Math.max(Theme.margin, (scroller.width - width) / 2)
            y: Math.max(Theme.margin, (scroller.height - implicitHeight) / 2)
            width: Math.min(scroller.width, Theme.widestColumn) - 2 * Theme.margin
            spacing: 16

            Picture { Layout.alignment: Qt.AlignHCenter; implicitWidth: 72; implicitHeight: 72; sprite: "app/icon" }
            Heading { id: heading; key: "Folder_Trouble_Header"; size: Theme.h2; centered: true }
            Label { id: body; key: "Folder_Trouble_Body"; tone: Theme.mutedInk; centered: true }
            Card {
                color: Theme.sand

                Label {
                    text: window.folder
                    size: Theme.small
                    wrapMode: Text.WrapAnywhere
                }
            }
            PrimaryButton {
                id: closeButton

                Layout.topMargin: 8
                key: "Common_Close"
                command: "Close"
                target: window
            }
        }
    }
}
