import QtQuick
import Settee

// A Specific_Icon_Loading.
Item {
    id: loading

    required property var element
    readonly property bool finished: element.animation.state === "Finished"

    implicitWidth: 56
    implicitHeight: implicitWidth
    visible: element.active && element.animation.state !== "Hidden"

    Ring {
        anchors.fill: parent
        element: loading.element.ring
        tone: loading.finished ? Theme.pine : Theme.berry
    }

    Icon {
        anchors.centerIn: parent
        symbol: "check"
        size: loading.width / 2
        color: Theme.pine
        scale: loading.finished ? 1 - Math.pow(1 - loading.element.animation.progress, 5) : 0
    }
}
