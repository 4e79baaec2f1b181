import QtQuick
import QtQuick.Layouts
import Settee

Rectangle {
    id: toast

    required property var view

    implicitHeight: Math.max(Theme.buttonHeight, texts.implicitHeight + 24)
    radius: Theme.tileRadius
    color: Theme.plum
    Accessible.role: Accessible.AlertMessage
    Accessible.name: view.description.text

    NumberAnimation on opacity { from: 0.2; to: 1; duration: Theme.gentle }
    NumberAnimation on y { from: 12; to: 0; duration: Theme.gentle; easing.type: Easing.OutCubic }

    // A tap on the card must not reach what it hides.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: texts

        anchors { left: parent.left; leftMargin: Theme.margin; right: close.left; verticalCenter: parent.verticalCenter }
        spacing: 2

        Label { element: toast.view.header; tone: Theme.honey; size: Theme.small; font.weight: Font.Bold; lineHeight: 1 }
        Label { element: toast.view.description; tone: Theme.card; lineHeight: 1 }
    }

    IconButton {
        id: close

        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        command: "Close"
        symbol: "close"
        key: "Common_Close"
        textColor: Theme.card
        // A toast never takes the keyboard from the screen below: it closes itself, and a tap or a
        // screen reader's Press closes it sooner.
        focusPolicy: Qt.NoFocus
    }

    Item {
        y: -220
        z: -1
        width: toast.width
        height: 640

        Confetti { element: toast.view.confetti }
    }
}
