import QtQuick
import QtQuick.Layouts
import Settee

// A step of the welcome flow: a drawing on a tinted round, the step's words, and its actions.
// On a short screen the drawing gives way first.
Item {
    id: step

    required property var element
    property string sprite
    property color tint: Theme.blush
    // The most that the drawing takes of the height.
    property real drawingShare: 0.485
    property string previousCommand
    property alias actions: actionColumn.data
    default property alias rows: column.rows

    anchors.fill: parent
    visible: element.active
    enabled: visible
    opacity: visible ? 1 : 0.2

    Behavior on opacity { NumberAnimation { duration: Theme.gentle } }

    Item {
        id: stage

        readonly property real spare: actionColumn.y - column.implicitHeight - 28

        width: step.width
        height: Math.round(Math.max(Theme.touchTarget + 8, Math.min(step.height * step.drawingShare, spare)))

        // Reaches up behind the status bar.
        Item {
            anchors { fill: parent; topMargin: -stage.width }
            clip: true

            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: stage.width * (1.23 + Math.max(0, stage.width - stage.height) / 100)
                height: Math.max(width, parent.height)
                radius: width / 2
                color: step.tint
            }
        }

        Picture {
            anchors { centerIn: parent; verticalCenterOffset: Math.max(0, stage.height - 240) / 7 }
            width: Math.min(stage.width * 0.74, (stage.height - 20) * 16 / 11)
            height: width * 11 / 16
            visible: height > 56
            sprite: step.sprite
        }
    }

    IconButton {
        x: 10
        y: Math.min(12, stage.height - height - 4)
        visible: command !== ""
        command: step.previousCommand
        symbol: "arrow_back"
        key: "Common_Back"
    }

    ScrollColumn {
        id: column

        anchors { left: parent.left; right: parent.right; top: stage.bottom; bottom: actionColumn.top }
        anchors.topMargin: Math.max(12, Math.min(40, 24 + (stage.spare - stage.height) / 2))
        spacing: 12
        hintsMore: true
    }

    ColumnLayout {
        id: actionColumn

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        anchors.bottomMargin: children.length > 1 ? 12 : Theme.margin
        spacing: 4
    }
}
