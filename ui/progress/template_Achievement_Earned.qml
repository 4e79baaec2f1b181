import QtQuick
import QtQuick.Layouts
import Settee

Item {
    id: card

    required property var view
    readonly property var badge: view.badge

    Confetti { element: card.view.celebration.behind }
    ColumnLayout {
        anchors { fill: parent; topMargin: 52 }
        spacing: 0

        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            hintsMore: true
            fadeShade: card.view.badge.background.color

            Spare {}
            Halo {
                id: halo

                Badge {
                    anchors.centerIn: parent
                    badge: card.badge
                    size: halo.size * 0.68

                    NumberAnimation on scale { from: 0.3; to: 1; duration: 600; easing.type: Easing.OutBack }
                }
            }
            Label {
                key: "Achievement-Earned_Header"
                centered: true
                size: Theme.small
                tone: Theme.plum
                font { weight: Font.Bold; capitalization: Font.AllUppercase; letterSpacing: 0.8 }
            }
            Heading { element: card.badge.title; centered: true; Layout.topMargin: -8 }
            TierStars { badge: card.badge; size: 28; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: -8 }
            Label { element: card.view.description; tone: Theme.plum; centered: true }
            Spare {}
        }
        PrimaryButton {
            key: "Achievement-Earned_Accept"
            command: "Accept"
            Layout.margins: Theme.margin
            Layout.topMargin: 0
        }
    }
    Confetti { element: card.view.celebration.front }
}
