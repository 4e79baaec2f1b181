import QtQuick
import QtQuick.Layouts
import Settee

// One button of the footer. That of the open tab has a pill behind its icon and a bold caption.
Tap {
    id: button

    required property var current
    property string symbol
    readonly property bool chosen: target === current

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    command: "Open_Canvas"
    heardAs: Accessible.PageTab
    Accessible.selectable: true
    Accessible.selected: chosen
    Keys.onLeftPressed: event => moveAlong(event, -1)
    Keys.onRightPressed: event => moveAlong(event, 1)
    // The buttons stand side by side, and a long name fills its own: the ring reaches a little into
    // the gap beside the next name, and the name keeps clear of the ring.
    ringOutset: 2

    // As in a desktop's tab list, the arrows go from tab to tab, round from the last to the first, and
    // Return or Space opens the one reached.
    function moveAlong(event, step) {
        const tabs = Array.from(parent.children).filter(tab => tab instanceof HomeTabButton && tab.visible);
        event.accepted = true;
        const at = tabs.indexOf(button);
        if (at >= 0)
            tabs[(at + step + tabs.length) % tabs.length].forceActiveFocus(Qt.TabFocusReason);
    }

    Rectangle {
        x: Math.round((button.width - width) / 2)
        y: 9
        width: 56
        height: 30
        radius: 15
        color: button.chosen ? Theme.blush : button.down ? Theme.sand : "transparent"

        Icon { anchors.centerIn: parent; symbol: button.symbol; color: button.chosen ? Theme.berry : Theme.mutedInk }
    }

    Label {
        x: Theme.ringWidth - button.ringOutset + 1
        y: 42
        width: button.width - 2 * x
        height: 18
        text: button.text
        tone: button.chosen ? Theme.ink : Theme.mutedInk
        size: Theme.tiny
        font.weight: button.chosen ? Font.DemiBold : Font.Normal
        centered: true
        verticalAlignment: Text.AlignVCenter
        lineHeight: 1
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        Accessible.ignored: true
    }
}
