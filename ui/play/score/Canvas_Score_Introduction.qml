import QtQuick
import QtQuick.Layouts
import Settee

Page {
    id: page

    readonly property bool second: view.secondPanel
    readonly property bool roomy: height > 660

    closeCommand: second ? "Close_Two" : "Close"
    subject: view.description.text
    // The two pages turn with Left and Right; Start is left to a deliberate press.
    backward: back
    forward: onward
    // The second page is a step of its own, heard as it shows.
    onSecondChanged: arrive()

    IconButton {
        id: close

        anchors { right: parent.right; top: parent.top; rightMargin: 10; topMargin: 14 }
        command: page.closeCommand
        symbol: "close"
        key: "Common_Close"
    }

    ScrollColumn {
        anchors { left: parent.left; right: parent.right; top: close.bottom; bottom: dots.top; bottomMargin: 8 }
        sideMargin: page.roomy ? 28 : Theme.margin
        endMargin: 0
        spacing: 12
        hintsMore: true

        Item { Layout.fillHeight: true }

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: page.roomy ? 280 : 144
            implicitHeight: implicitWidth
            radius: width / 2
            color: page.second ? Theme.blush : Theme.lilac

            Picture {
                anchors { fill: parent; margins: parent.width / 10 }
                element: page.view.illustration
            }
        }

        Heading {
            Layout.topMargin: page.roomy ? 24 : 4
            element: page.view.header
            size: page.roomy ? Theme.h1 : Theme.h2
            centered: true
        }

        Label {
            element: page.view.description
            tone: Theme.mutedInk
            size: page.roomy ? Theme.body : Theme.small
            centered: true
        }

        Item { Layout.fillHeight: true }
    }

    Row {
        id: dots

        anchors { horizontalCenter: parent.horizontalCenter; bottom: buttons.top; bottomMargin: page.roomy ? 24 : 12 }
        spacing: 6

        Rectangle { width: page.second ? 8 : 24; height: 8; radius: 4; color: page.second ? Theme.track : Theme.berry }
        Rectangle { width: page.second ? 24 : 8; height: 8; radius: 4; color: page.second ? Theme.berry : Theme.track }
    }

    RowLayout {
        id: buttons

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        anchors.bottomMargin: page.roomy ? 32 : 16
        spacing: 12

        IconButton {
            id: back

            visible: page.second
            size: Theme.buttonHeight
            outlined: true
            command: "Back"
            followedBy: onward
            symbol: "arrow_back"
            key: "Common_Back"
        }

        PrimaryButton { id: onward; visible: !page.second; key: "Common_Next"; command: "Start"; followedBy: start }
        PrimaryButton { id: start; visible: page.second; key: "Common_Start"; command: "Next" }
    }
}
