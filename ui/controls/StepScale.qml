pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Settee

// A Scale element, set by a tap, a drag or the arrow keys. Give it an Accessible.name.
T.Slider {
    id: slider

    required property var element
    property color tone: Theme.berry
    readonly property int positions: element.positions
    // The centre of the first and the last position, measured from the edges.
    property real inset: knob.width / 2

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: 48
    visible: element.active
    value: element.value
    stepSize: positions > 1 ? 1 / (positions - 1) : 0
    snapMode: T.Slider.SnapAlways
    onMoved: element.report("value", value)

    background: Item {
        Bar {
            x: slider.inset - height / 2
            width: parent.width - 2 * x
            anchors.verticalCenter: parent.verticalCenter
            implicitHeight: 12
            fill: (knob.x + height) / width
            tone: slider.tone
            Accessible.ignored: true
        }

        Repeater {
            model: slider.positions > 1 && slider.positions <= 21 ? slider.positions : 0

            Rectangle {
                required property int index
                readonly property real share: index / Math.max(1, slider.positions - 1)

                x: slider.inset + share * (slider.width - knob.width) - width / 2
                y: (slider.height - height) / 2
                width: 6
                height: 6
                radius: 3
                color: share <= slider.position ? Theme.card : Theme.mutedInk
            }
        }
    }

    handle: Rectangle {
        id: knob

        x: slider.position * (slider.width - width)
        y: (slider.height - height) / 2
        width: 36
        height: 36
        radius: 18
        color: Theme.card
        border.color: slider.tone
        border.width: slider.pressed ? 9 : 5

        // Around the knob, clear of it, as the knob may be drawn in iris.
        FocusRing {
            anchors.margins: -Theme.ringWidth
            radius: knob.radius + Theme.ringWidth
            visible: slider.visualFocus
        }
    }
}
