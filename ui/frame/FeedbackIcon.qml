import QtQuick
import Settee

// The thumb of a Specific_Icon_Feedback_Highlevel_Click. Give it a `key` for its accessible name.
// A hidden one keeps its place, so that its partner does not jump.
Tap {
    id: icon

    property bool positive: true
    property int size: 64
    property string symbol: positive ? "thumb_up" : "thumb_down"
    property color color: positive ? Theme.sage : Theme.blush
    property color tone: positive ? Theme.pine : Theme.berry
    readonly property string playing: element.animation.state
    readonly property real progress: element.animation.progress
    readonly property bool chosen: playing === "Clicked"
    readonly property bool reminding: playing === "Remind" || playing === "Reminder"
    readonly property real swell: Math.sin(progress * Math.PI)

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    // The disc grows by its insets, as a scaled one has a rough edge in software rendering.
    topInset: chosen ? -Math.round(0.1 * size * swell) : 0
    bottomInset: topInset
    leftInset: topInset
    rightInset: topInset
    target: element
    command: element.command
    enabled: playing !== "Hidden"
    opacity: playing === "Hidden" ? 1 - progress : 1

    background: Rectangle {
        radius: width / 2
        color: icon.chosen ? icon.tone : icon.dimmed(icon.color)
    }
    contentItem: Icon {
        symbol: icon.symbol
        size: Math.max(20, Math.round(icon.size * 0.44))
        color: icon.chosen ? Theme.card : icon.tone
        scale: icon.chosen ? 1 + 0.3 * icon.swell : 1
        rotation: icon.chosen ? -18 * icon.swell
                              : icon.reminding ? 14 * icon.swell * Math.sin(icon.progress * 4 * Math.PI) : 0
    }
}
