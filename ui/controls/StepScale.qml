pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Settee

// A Scale element, set by a tap, a drag or the arrow keys. Give it a `heading` or an Accessible.name.
T.Slider {
    id: slider

    required property var element
    property color tone: Theme.berry
    readonly property int positions: element.positions
    // Whose scale it is, or what it answers: a reader hears it with the answer.
    property string heading
    // What the labels under it call each position, "" where none does. Where any is worded, a reader
    // hears the answer in those words, as the couple reads it off the labels, then the words of the
    // whole scale; and as its value, the position counted from 1 rather than a share.
    property var words: []
    readonly property bool worded: words.some(word => word !== "")
    readonly property string valueWords: worded ? wordsAt(Math.round(value * Math.max(0, positions - 1))) : ""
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
    // Home and End go to the first and the last position, as the arrows go one step.
    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Home && event.key !== Qt.Key_End)
            return;
        event.accepted = true;
        element.report("value", event.key === Qt.Key_Home ? from : to);
    }
    Accessible.name: heading && valueWords ? heading + ": " + valueWords : heading || valueWords
    Accessible.description: words.filter(word => word !== "").join(", ")

    // The label at the position, or the two that it lies between.
    function wordsAt(position: int): string {
        if (words[position])
            return words[position];
        let below = position;
        while (below >= 0 && !words[below])
            --below;
        let above = position;
        while (above < words.length && !words[above])
            ++above;
        if (below >= 0 && above < words.length)
            return Loc.format("Scale_Between", words[below], words[above]);
        return Loc.format("Achievement-Detail_Value", position + 1, positions);
    }

    background: Item {
        // The track, filled up to the knob. Only drawn: the scale itself is what a reader meets.
        Rectangle {
            id: track

            readonly property real fill: (knob.x + height) / width

            x: slider.inset - height / 2
            width: parent.width - 2 * x
            height: 12
            anchors.verticalCenter: parent.verticalCenter
            radius: height / 2
            color: Theme.track

            Rectangle {
                width: Math.max(height, track.width * track.fill)
                height: track.height
                visible: track.fill > 0
                radius: track.radius
                color: slider.tone
            }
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
