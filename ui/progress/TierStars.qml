pragma ComponentBehavior: Bound
import QtQuick
import Settee

// One star for each of an achievement's tiers; those that are reached are filled.
Row {
    id: stars

    required property var badge
    property int size: 22

    Accessible.role: Accessible.StaticText
    Accessible.name: Loc.format("Achievement-Stars", badge.reached, badge.tiers)

    Repeater {
        model: stars.badge.tiers

        Icon {
            required property int index
            readonly property bool reached: index < stars.badge.reached

            size: stars.size
            symbol: reached ? "star" : "star_border"
            color: reached ? Theme.amber : Theme.mutedInk
            opacity: reached ? 1 : 0.5
        }
    }
}
