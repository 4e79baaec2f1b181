import QtQuick
import Settee

// A topic: one wide row that leads to its activities.
Item {
    id: section

    required property var view
    readonly property var tints: [Theme.lilac, Theme.blush, Theme.butter, Theme.sage, Theme.sky]

    implicitHeight: 88

    Tap {
        id: row

        x: Theme.margin
        width: section.width - 2 * Theme.margin
        height: section.height
        command: "Open_Section_Activity"
        text: section.view.name.text

        background: Rectangle {
            radius: row.radius
            color: row.down ? Theme.sand : Theme.card
            border.color: Theme.hairline
        }

        Rectangle {
            id: frame

            x: 7
            y: 7
            width: section.width < 360 ? 88 : 104
            height: row.height - 14
            radius: row.radius - 6
            color: section.tints[Math.abs(section.view.sectionId) % section.tints.length]

            Picture { anchors { fill: parent; margins: 4 } element: section.view.picture }
        }

        FittedHeading {
            anchors { fill: parent; margins: 8; leftMargin: frame.width + 22; rightMargin: 40 }
            element: section.view.name
            size: Theme.h4
            Accessible.ignored: true
        }

        Icon {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            symbol: "chevron_right"
            color: Theme.mutedInk
        }
    }
}
