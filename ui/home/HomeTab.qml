import QtQuick
import Settee

// The page of a home tab: a scrolling column above the footer. Its rows reach from edge to edge, so that
// a carousel can; each keeps Theme.margin itself.
Page {
    id: tab

    property alias spacing: column.spacing
    readonly property alias scroller: column
    default property alias rows: column.rows

    entrance: 0
    content: [
        ScrollColumn {
            id: column

            anchors { fill: parent; bottomMargin: footer.height }
            element: tab.view.scroll
            sideMargin: 0
            endMargin: 24

            Item { implicitHeight: 12 }
        },
        HomeFooter {
            id: footer

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            current: tab.view
        }
    ]
    // The footer's colour goes on below the safe area.
    backdrop: Rectangle {
        y: tab.height * (1 - tab.safeAnchors[1]) - 1
        width: tab.width
        height: tab.height - y
        color: Theme.card
    }
}
