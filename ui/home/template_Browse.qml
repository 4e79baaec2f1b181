import QtQuick
import Settee

Tap {
    id: tile

    required property var view

    implicitHeight: 136
    command: "Open_Section_Activity"
    text: view.title.text

    background: Rectangle {
        radius: tile.radius
        color: tile.dimmed(tile.view.background.color)
    }

    Picture { x: 8; y: 8; width: tile.width - 16; height: 88; element: tile.view.illustration }

    FittedHeading {
        x: 10
        y: 96
        width: tile.width - 20
        height: 30
        element: tile.view.title
        size: Theme.h4
        centered: true
        Accessible.ignored: true
    }
}
