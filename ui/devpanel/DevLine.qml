import QtQuick
import Settee

// A row's caption and value: side by side where they fit, and one under the other where they do not.
Item {
    id: line

    required property var source
    required property FontMetrics metrics
    readonly property string value: source.value
    readonly property string symbol: source.fold ? (source.extended ? "expand_less" : "expand_more")
                                   : source.command !== "" ? "swap_horiz" : source.ticked ? "check" : ""
    readonly property real room: width - (symbol !== "" ? 28 : 0)
    readonly property bool stacked: value.length > 60 || value.includes("\n")
                                    || (value !== "" && metrics.advanceWidth(source.caption + value) + 16 > room)

    implicitHeight: caption.height + (stacked ? valueLabel.height : 0) + 10

    Label {
        id: caption

        y: 6
        width: line.room
        text: line.source.caption
        color: line.value === "" ? Theme.tint(line.source, Theme.ink) : line.source.fold ? Theme.ink : Theme.mutedInk
        size: line.source.depth === 0 ? Theme.body : Theme.small
        font.weight: line.source.fold || line.source.hasRows ? Font.DemiBold : Font.Normal
    }

    Label {
        id: valueLabel

        y: caption.y + (line.stacked ? caption.height : 0)
        width: line.room
        visible: line.value !== ""
        text: line.value
        color: Theme.tint(line.source, Theme.ink)
        size: Theme.small
        font.weight: line.source.color.a > 0 ? Font.DemiBold : Font.Normal
        horizontalAlignment: line.stacked ? Text.AlignLeft : Text.AlignRight
    }

    Icon {
        anchors { right: line.right; verticalCenter: line.verticalCenter }
        visible: line.symbol !== ""
        symbol: line.symbol
        size: 20
        color: line.source.ticked ? Theme.pine : Theme.mutedInk
    }
}
