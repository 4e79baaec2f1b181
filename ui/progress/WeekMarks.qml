pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

// The seven day marks of a Streak_Week, Sunday first. They only show: a reader hears the row as one
// text, the days done by their whole names, as a reader would read "Wed" as a word, and no mark takes focus.
Item {
    id: marks

    required property var week
    readonly property var dayNames: Loc.text("Streak_Day_Names").split(",")
    readonly property list<string> heardKeys: ["Notifications_Sunday", "Notifications_Monday", "Notifications_Tuesday",
        "Notifications_Wednesday", "Notifications_Thursday", "Notifications_Friday", "Notifications_Saturday"]
    readonly property int size: Math.min(40, width / 7 - 4)
    readonly property string heard: {
        const done = [];
        for (let i = 0; i < days.count; ++i) {
            const day = days.itemAt(i) as WeekDay;
            if (day && day.view.on)
                done.push(Loc.text(heardKeys[i]));
        }
        return done.length > 0 ? Loc.text("System_Done") + ": " + done.join(", ") : "";
    }

    Layout.fillWidth: true
    implicitHeight: size + 22
    Accessible.role: Accessible.StaticText
    Accessible.name: heard
    Accessible.ignored: heard === ""

    Repeater {
        id: days

        model: marks.week.days.items

        WeekDay {
            id: day

            x: index * (marks.width - width) / 6
            width: marks.size
            height: marks.height
            Accessible.ignored: true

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
