import QtQuick
import Settee

// The flame and the count of a Manager_Specific_Streak. Its command goes to the tab that it stands on.
Tap {
    id: button

    required property var streak

    command: "Open_Streak"
    text: Loc.text("Streak_Button") + ": " + streak.count.text
    leftPadding: 12
    rightPadding: 16
    radius: height / 2
    background: Rectangle {
        radius: button.radius
        color: button.dimmed(button.streak.lit ? Theme.butter : Theme.sand)
    }
    contentItem: Row {
        spacing: 4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "whatshot"
            color: button.streak.lit ? Theme.amber : Theme.mutedInk
            opacity: button.streak.lit ? 1 : 0.6
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            element: button.streak.count
            font.weight: Font.Bold
            lineHeight: 1
            Accessible.ignored: true
        }
    }
}
