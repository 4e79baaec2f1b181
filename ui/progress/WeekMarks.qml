pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

// The seven day marks of a Streak_Week, Sunday first.
Item {
    id: marks

    required property var week
    readonly property var dayNames: Loc.text("Streak_Day_Names").split(",")
    readonly property int size: Math.min(40, width / 7 - 4)

    Layout.fillWidth: true
    implicitHeight: size + 22

    Repeater {
        model: marks.week.days.items

        Item {
            id: day

            required property var view
            required property int index

            x: index * (marks.width - width) / 6
            width: marks.size
            height: marks.height
            Accessible.role: Accessible.CheckBox
            Accessible.name: name.text
            Accessible.checked: view.on

            Caption {
                id: name

                anchors.horizontalCenter: mark.horizontalCenter
                text: marks.dayNames[day.index] ?? ""
                size: Theme.tiny
                tone: day.view.on ? Theme.ink : Theme.mutedInk
                font.weight: day.view.on ? Font.DemiBold : Font.Normal
                Accessible.ignored: true
            }
            Rectangle {
                id: mark

                y: 22
                width: marks.size
                height: width
                radius: width / 2
                color: day.view.on ? Theme.gold : Theme.sand

                Icon { anchors.centerIn: parent; visible: day.view.on; symbol: "check"; size: marks.size * 0.6 }
            }
        }
    }
}
