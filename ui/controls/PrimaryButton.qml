import QtQuick
import QtQuick.Layouts
import Settee

// A screen's one clear action. Its caption is `key`, or the Text element `label`. Under a Cover it
// looks unavailable.
Tap {
    id: button

    property var label: null
    property color color: Theme.tint(element, Theme.berry)
    property color textColor: Theme.tint(label, Theme.card)
    property color borderColor: "transparent"
    // The screen's main action, which Enter in the last field before it presses.
    property bool main: true

    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.buttonHeight, implicitContentHeight + 16)
    horizontalPadding: Theme.margin
    radius: Theme.buttonHeight / 2
    // Under a cover it takes no focus, and lets go of the focus that it has.
    focusPolicy: covered ? Qt.NoFocus : Qt.TabFocus
    onCoveredChanged: if (covered) focus = false
    text: label ? label.text : Loc.text(key)

    background: Rectangle {
        radius: button.radius
        color: button.covered ? Theme.sand : button.dimmed(button.color)
        border.color: button.borderColor
        border.width: button.borderColor.a > 0 ? 2 : 0
    }
    contentItem: Label {
        text: button.text
        tone: button.covered ? Theme.mutedInk : button.textColor
        size: Theme.action
        font.weight: Font.DemiBold
        lineHeight: 1
        centered: true
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
