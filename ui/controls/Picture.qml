import QtQuick
import Settee

// The drawing of an Image element, or a fixed one: `sprite: "scenes/sofa"`.
Drawing {
    property var element: null

    implicitWidth: 160
    implicitHeight: 110
    sprite: element ? element.sprite : ""
    visible: !element || element.active
    opacity: element ? element.opacity : 1
    Accessible.ignored: true
}
