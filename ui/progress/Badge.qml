import QtQuick
import Settee

// An achievement's medal, from an Achievement_Badge. With `locked` it is grey.
Picture {
    required property var badge
    property int size: 72
    property bool locked: false

    implicitWidth: size
    implicitHeight: size
    sprite: badge.illustration.sprite
    grey: locked
    opacity: locked ? 0.4 : 1
}
