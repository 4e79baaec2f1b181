import QtQuick
import Settee

// The tile of a pack, an exercise or a quiz: a Specific_Activity_Tile.
Tap {
    id: tile

    required property var view
    readonly property color ink: view.name.color
    readonly property real inset: 14
    readonly property real textWidth: width - 2 * inset
    // As its full bar shows.
    readonly property bool done: view.progress.active && view.progress.fill >= 1

    implicitWidth: 156
    implicitHeight: 200
    command: view.command
    text: view.name.text
    // Heard after its name: whether it is new, what it is, and whether it is done.
    Accessible.description: [tile.view.newLabel.active ? tile.view.newLabel.description.text : "", tile.view.type.text,
                             tile.view.counter.text, tile.done ? Loc.text("System_Done") : ""].filter(part => part !== "").join(", ")

    background: Rectangle {
        radius: tile.radius
        color: tile.dimmed(tile.view.background.color)

        Picture { anchors.fill: parent; element: tile.view.background }
    }

    Picture {
        x: 8
        y: 10
        width: tile.width - 16
        height: 94
        element: tile.view.illustration
    }

    LabelChip { x: 8; y: 8; element: tile.view.newLabel }

    Label {
        x: tile.inset
        y: 107
        width: tile.textWidth
        height: 16
        text: tile.view.type.text + (tile.view.counter.text ? " · " + tile.view.counter.text : "")
        tone: tile.ink
        size: Theme.tiny
        font.weight: Font.Medium
        lineHeight: 1
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        Accessible.ignored: true
    }

    FittedHeading {
        x: tile.inset
        y: 124
        width: tile.textWidth
        height: 54
        element: tile.view.name
        size: Theme.h4
        verticalAlignment: Text.AlignTop
        Accessible.ignored: true
    }

    Bar {
        x: tile.inset
        y: 180
        width: tile.textWidth
        height: 6
        element: tile.view.progress
        tone: tile.ink
        Accessible.name: tile.text
        color: Qt.rgba(tile.ink.r, tile.ink.g, tile.ink.b, 0.16)
    }
}
