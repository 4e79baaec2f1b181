import QtQuick
import QtQuick.Layouts
import Settee

// A progress bar: the fill of an Image element, or a `fill` from 0 to 1 set directly.
Rectangle {
    id: bar

    property var element: null
    property real fill: element ? element.fill : 0
    property color tone: Theme.pine
    // Heard as a progress bar with its value, from 0 to 100 %, and named by what it measures. Only a bar
    // in sight speaks: out of sight its value holds, so that a reader hears nothing of it.
    property int value: 0
    readonly property int from: 0
    readonly property int to: 100

    Layout.fillWidth: true
    implicitHeight: 10
    visible: !element || element.active
    radius: height / 2
    color: Theme.track
    Accessible.role: Accessible.ProgressBar

    SettledShare { id: settled; fill: bar.fill }
    Binding {
        target: bar
        property: "value"
        value: settled.percent
        when: bar.visible
        restoreMode: Binding.RestoreNone
    }

    Rectangle {
        width: Math.max(height, bar.width * bar.fill)
        height: bar.height
        visible: bar.fill > 0
        radius: bar.radius
        color: Theme.tint(bar.element, bar.tone)
    }
}
