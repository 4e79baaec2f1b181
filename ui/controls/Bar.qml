import QtQuick
import QtQuick.Layouts
import Settee

// A progress bar: the fill of an Image element, or a `fill` from 0 to 1 set directly.
Rectangle {
    id: bar

    property var element: null
    property real fill: element ? element.fill : 0
    property color tone: Theme.pine

    Layout.fillWidth: true
    implicitHeight: 10
    visible: !element || element.active
    radius: height / 2
    color: Theme.track
    // The share filled, in whole percent, as the reader hears it: taken once the fill comes to rest,
    // so that a fill on its way is not heard as a stream of new names.
    property int heard: 0

    Component.onCompleted: heard = Math.round(fill * 100)
    onFillChanged: settle.restart()
    Accessible.role: Accessible.ProgressBar
    Accessible.name: heard + " %"

    Timer {
        id: settle

        interval: 400
        onTriggered: bar.heard = Math.round(bar.fill * 100)
    }

    Rectangle {
        width: Math.max(height, bar.width * bar.fill)
        height: bar.height
        visible: bar.fill > 0
        radius: bar.radius
        color: Theme.tint(bar.element, bar.tone)
    }
}
