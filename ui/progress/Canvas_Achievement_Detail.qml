import QtQuick
import QtQuick.Layouts
import Settee

Prompt {
    id: prompt

    readonly property var badge: view.badge

    closeCommand: "Close"
    spacing: 12

    Halo {
        color: Theme.tint(prompt.badge.background, Theme.sand)
        smallest: 164
        largest: 164

        Badge { anchors.centerIn: parent; badge: prompt.badge; size: 116; locked: prompt.badge.reached === 0 }
    }
    Heading { element: prompt.badge.title; size: Theme.h2; centered: true }
    TierStars { badge: prompt.badge; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: -8 }
    Label { element: prompt.view.description; tone: Theme.mutedInk; centered: true }
    Bar { element: prompt.view.bar; implicitHeight: 12; Layout.topMargin: 8; Accessible.name: prompt.badge.title.text }
    Label {
        element: prompt.view.value
        centered: true
        font.weight: Font.DemiBold
        Accessible.name: prompt.view.valueHeard.text
    }
}
