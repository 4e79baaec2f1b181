pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

// The developer panel: the environment banner, and every group's rows as one list.
Page {
    id: page

    closeCommand: "Close"
    entrance: 0

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.leftMargin: 16
            Layout.rightMargin: 8
            Layout.topMargin: 8
            Layout.bottomMargin: 8

            ColumnLayout {
                spacing: 0

                Heading { text: "Developer panel"; size: Theme.h3 }
                Label { element: page.view.environment; size: Theme.small; font.weight: Font.DemiBold }
            }

            IconButton { symbol: "close"; key: "Common_Close"; command: "Close" }
        }

        ListView {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true
            model: page.view.rows
            boundsBehavior: Flickable.StopAtBounds
            bottomMargin: Theme.margin
            pixelAligned: true
            clip: true
            currentIndex: -1
            delegate: DevRow {
                required property int index

                width: list.width
                metrics: rowMetrics
                onActiveFocusChanged: if (activeFocus) list.positionViewAtIndex(index, ListView.Contain)
            }

            ScrollMark { scroller: list }
        }
    }

    FontMetrics {
        id: rowMetrics

        font { family: Theme.sans; pixelSize: Theme.small; weight: Font.DemiBold }
    }
}
