import QtQuick
import Settee

// A progress ring: the fill of an Image element, or a `fill` from 0 to 1 set directly. Keep it square.
Item {
    id: ring

    property var element: null
    property real fill: element ? element.fill : 0
    property color tone: Theme.berry
    property color trackColor: Theme.sand
    property real thickness: Math.round(width / 11)
    // Heard as a progress bar with its value, from 0 to 100 %.
    readonly property int value: settled.percent
    readonly property int from: 0
    readonly property int to: 100

    implicitWidth: 172
    implicitHeight: implicitWidth
    visible: !element || element.active
    Accessible.role: Accessible.ProgressBar

    SettledShare { id: settled; fill: ring.fill }

    Arc {
        anchors.fill: parent
        color: ring.trackColor
        thickness: ring.thickness
    }

    Arc {
        anchors.fill: parent
        color: Theme.tint(ring.element, ring.tone)
        thickness: ring.thickness
        share: ring.fill
    }
}
