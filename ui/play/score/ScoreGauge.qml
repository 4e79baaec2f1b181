import QtQuick
import Settee

// The half circle of a check-in's result, from 0 on the left to 100 on the right: filled around the
// number, or, with a needle, in three zones and the number below.
Item {
    id: gauge

    // The controller of the result screen.
    required property var result
    readonly property real thickness: 20
    readonly property real hub: width / 2
    // Runs from 0 to 1 as the gauge appears.
    property real sweep: 1

    component HalfArc: Arc {
        width: parent.width
        height: width
        rotation: -90
    }

    implicitWidth: 232
    implicitHeight: hub + (result.hasNeedle ? 84 : 22)
    onVisibleChanged: if (visible) appearance.restart()

    Component.onCompleted: appearance.start()

    NumberAnimation {
        id: appearance

        target: gauge
        property: "sweep"
        from: 0
        to: 1
        duration: 4 * Theme.gentle
        easing.type: Easing.OutCubic
    }

    HalfArc { share: 1 / 2; thickness: gauge.thickness; color: gauge.result.hasNeedle ? Theme.pine : Theme.sand }
    HalfArc { share: 1 / 3; thickness: gauge.thickness; color: Theme.gold; visible: gauge.result.hasNeedle }

    HalfArc {
        share: gauge.result.hasNeedle ? 1 / 6 : gauge.sweep * (180 - gauge.result.maskAngle) / 360
        thickness: gauge.thickness
        color: Theme.berry
    }

    Rectangle {
        x: gauge.hub - width / 2
        y: gauge.hub - height
        width: 6
        height: gauge.hub - gauge.thickness - 12
        visible: gauge.result.hasNeedle
        radius: 3
        color: Theme.ink
        antialiasing: true
        transformOrigin: Item.Bottom
        rotation: gauge.sweep * (90 - gauge.result.needleAngle) - 90

        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
            width: 20
            height: 20
            radius: 10
            color: Theme.ink
        }
    }

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: unit.top; bottomMargin: -4 }
        element: gauge.result.score
        size: gauge.result.hasNeedle ? Theme.display : 1.6 * Theme.display
        font.weight: Font.Bold
        lineHeight: 1
        // Heard as one with the scale it is on: "47 out of 100".
        Accessible.name: text + " " + unit.text
    }

    Caption {
        id: unit

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        key: "Score-Finished_Out_Of"
        Accessible.ignored: true
    }
}
