pragma ComponentBehavior: Bound
import QtQuick
import Settee

// Any row of the developer panel. Only the parts that the row has are built: by Repeaters, because
// Qt 6.4's Loader refuses a bound component.
FocusScope {
    id: row

    required property var view
    required property FontMetrics metrics
    readonly property bool group: view.depth === 0
    readonly property bool tappable: view.command !== ""
    readonly property real indent: 16 + 12 * Math.max(0, view.depth - 1)
    readonly property real innerWidth: width - indent - 16

    implicitHeight: parts.y + parts.height + (view.dropdown ? 8 : 0)

    // A group's header is a band; inside a group, a hairline marks each level.
    Rectangle {
        y: row.group ? parts.y : 0
        x: row.group ? 0 : row.indent - 9
        width: row.group ? row.width : 1
        height: row.height - y
        color: row.group ? Theme.sand : Theme.hairline
        visible: row.view.depth !== 1
    }

    Column {
        id: parts

        x: row.indent
        y: row.group ? 6 : 0
        width: row.innerWidth

        Repeater {
            model: !row.tappable && (row.view.caption !== "" || row.view.value !== "") ? 1 : 0

            DevLine { width: row.innerWidth; source: row.view; metrics: row.metrics }
        }

        Repeater {
            model: row.tappable ? 1 : 0

            Tap {
                width: row.innerWidth
                height: Math.max(Theme.touchTarget, line.height)
                command: row.view.command
                text: row.view.caption
                radius: 8

                DevLine {
                    id: line

                    anchors.verticalCenter: parent.verticalCenter
                    width: row.innerWidth
                    source: row.view
                    metrics: row.metrics
                }
            }
        }

        Flow {
            width: row.innerWidth

            Repeater {
                model: row.view.buttons

                DevButton {}
            }
        }

        Repeater {
            model: row.view.dropdown ? 1 : 0

            Dropdown { width: row.innerWidth; element: row.view.dropdown; label: row.view.caption }
        }

        Repeater {
            model: row.view.slider ? 1 : 0

            StepScale { width: row.innerWidth; element: row.view.slider; Accessible.name: row.view.caption }
        }

        Repeater {
            model: row.view.fold && row.view.extended && !row.view.hasRows ? 1 : 0

            Caption { text: "Nothing here"; leftPadding: 12; topPadding: 4; bottomPadding: 8 }
        }
    }
}
