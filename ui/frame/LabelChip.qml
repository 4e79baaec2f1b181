import QtQuick
import Settee

// The badge of a Specific_Label, as wide as its content.
Rectangle {
    id: chip

    required property var element
    readonly property real start: element.borderLeft ? 10 : 0
    readonly property real iconRoom: element.icon.active ? 14 + (element.spaced ? 4 : 0) : 0

    implicitWidth: start + iconRoom + (caption.visible ? caption.implicitWidth : 0) + (element.borderRight ? 10 : 0)
    implicitHeight: 24
    visible: element.active
    radius: height / 2
    color: element.background.active ? element.background.color : "transparent"

    Picture {
        x: chip.start
        y: (chip.height - height) / 2
        width: visible ? 14 : 0
        height: width
        element: chip.element.icon
        tint: element.color
    }

    Label {
        id: caption

        x: chip.start + chip.iconRoom
        y: Math.round((chip.height - height) / 2)
        element: chip.element.description
        size: Theme.tiny
        font.weight: Font.DemiBold
        lineHeight: 1
        wrapMode: Text.NoWrap
    }
}
