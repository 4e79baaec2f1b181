import QtQuick
import Settee

// A spinner card's option. Each new one drops into place.
Tap {
    id: spinner

    required property var view
    readonly property real arrival: 1 - Math.pow(1 - view.animator.progress, 3)

    visible: view.option.active
    command: "Spin"
    text: view.option.text + ". " + hint.text

    background: Rectangle {
        radius: spinner.radius
        color: Theme.butter
    }

    FittedHeading {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: hint.top }
        anchors { margins: 12; bottomMargin: 4 }
        text: spinner.view.option.text
        size: Theme.h2
        centered: true
        opacity: spinner.arrival
        transform: Translate { y: -12 * (1 - spinner.arrival) }
    }

    Icon {
        anchors { right: hint.left; verticalCenter: hint.verticalCenter; rightMargin: 6 }
        symbol: "autorenew"
        size: 16
        color: Theme.mutedInk
        rotation: 180 * spinner.arrival
    }

    Caption {
        id: hint

        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 11 }
        anchors { bottom: parent.bottom; bottomMargin: 10 }
        key: "Pack-Play_Spin"
        size: Theme.tiny
    }
}
