pragma ComponentBehavior: Bound
import QtQuick
import Settee

// A StepScale drawn as a groove with a thumb one position wide.
StepScale {
    id: groove

    readonly property real column: width / Math.max(2, positions)

    implicitHeight: Math.max(Theme.touchTarget, Math.min(Theme.buttonHeight, Math.round(column)))
    inset: column / 2

    background: Rectangle {
        radius: height / 2
        color: Theme.sand

        Repeater {
            model: groove.positions

            Rectangle {
                required property int index

                x: (index + 0.5) * groove.column - width / 2
                y: (groove.height - height) / 2
                width: 6 + 2 * Math.round(4 * index / Math.max(1, groove.positions - 1))
                height: width
                radius: width / 2
                color: Theme.mutedInk
            }
        }
    }

    handle: Rectangle {
        x: groove.position * (groove.width - width)
        width: groove.column
        height: groove.height
        radius: Math.min(width, height) / 2
        color: groove.tone
        border.color: Theme.sand
        border.width: groove.pressed ? 0 : 4

        Behavior on x { NumberAnimation { duration: Theme.quick } }

        Icon { anchors.centerIn: parent; symbol: "unfold_more"; rotation: 90; color: Theme.card }
        FocusRing { radius: parent.radius; visible: groove.visualFocus }
    }
}
