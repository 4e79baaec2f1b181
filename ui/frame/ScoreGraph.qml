pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

// A Specific_Graph_UI: value bars, the line with its dots, and the marker on the newest result.
Item {
    id: graph

    required property var element
    readonly property var newest: element.indicator

    Layout.fillWidth: true
    implicitHeight: 220
    visible: element.active
    Accessible.role: Accessible.Chart
    // Heard as one: the newest result with its day and the scale it is on. The numbers beside the lines and
    // the marker's captions only show it.
    Accessible.name: newest.result.active && newest.result.text !== ""
                     ? newest.date.text + ": " + newest.result.text + " " + Loc.text("Score-Finished_Out_Of")
                     : newest.date.text

    Item {
        id: area

        anchors { fill: parent; leftMargin: 32; topMargin: 36; bottomMargin: 28 }

        Repeater {
            model: graph.element.bars.items

            Rectangle {
                id: bar

                required property var view

                y: Math.round(area.height * (1 - view.y))
                width: area.width
                height: 1
                color: Theme.hairline

                Caption {
                    anchors { right: bar.left; rightMargin: 8; verticalCenter: bar.verticalCenter }
                    element: bar.view.number
                    size: Theme.tiny
                    lineHeight: 1
                    Accessible.ignored: true
                }

                Picture {
                    anchors { right: bar.left; rightMargin: 8; verticalCenter: bar.verticalCenter }
                    width: 24
                    height: 24
                    element: bar.view.picture
                }
            }
        }

        Rectangle {
            id: marker

            x: Math.round(area.width * graph.newest.x) - 1
            y: area.height * (1 - graph.newest.y)
            width: 2
            height: area.height - y
            visible: graph.newest.active
            color: Theme.blush

            Caption {
                x: Math.min(-width / 2, area.width - marker.x - width)
                y: marker.height + 10
                element: graph.newest.date
                size: Theme.tiny
                lineHeight: 1
                Accessible.ignored: true
            }
        }

        Polyline {
            anchors { fill: parent; margins: -thickness / 2 }
            color: Theme.berry
            thickness: 3
            points: graph.element.line
        }

        Repeater {
            model: graph.element.dots.items

            ItemSlot {
                x: area.width * view.x - width / 2
                y: area.height * (1 - view.y) - height / 2
            }
        }

        Rectangle {
            x: marker.x + 1 - width / 2
            y: marker.y - height - 10
            width: result.implicitWidth + 18
            height: 24
            visible: graph.newest.active && graph.newest.result.active
            radius: height / 2
            color: Theme.berry

            Label {
                id: result

                anchors.centerIn: parent
                element: graph.newest.result
                tone: Theme.card
                size: Theme.small
                font.weight: Font.Bold
                lineHeight: 1
                Accessible.ignored: true
            }
        }
    }
}
