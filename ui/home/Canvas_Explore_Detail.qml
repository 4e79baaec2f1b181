import QtQuick
import QtQuick.Layouts
import Settee

Page {
    id: page

    closeCommand: "Close"

    IconButton { x: 8; y: 8; symbol: "arrow_back"; key: "Common_Back"; command: "Close" }

    ScrollColumn {
        id: column

        anchors { fill: parent; topMargin: 60 }
        element: page.view.scroll
        endMargin: 24

        RowLayout {
            Layout.fillHeight: false
            spacing: 12

            Heading { element: page.view.name; size: page.width < 360 ? Theme.h2 : Theme.h1 }

            Rectangle {
                implicitWidth: page.width < 360 ? 88 : 112
                implicitHeight: implicitWidth * 0.75
                radius: Theme.tileRadius
                color: Theme.sand

                Picture { anchors { fill: parent; margins: 4 } element: page.view.picture }
            }
        }

        TileGrid {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            holder: page.view.activities
        }
    }

    Rectangle {
        y: column.y
        width: page.width
        height: 1
        visible: column.offset > 0
        color: Theme.hairline
    }
}
