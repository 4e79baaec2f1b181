import QtQuick
import QtQuick.Layouts
import Settee

// A column that scrolls when it is too long. When there is room to spare, rows with
// Layout.fillHeight share it; without such a row, the column stays at the top.
Scroller {
    id: scroller

    property int sideMargin: Theme.margin
    property int endMargin: 16
    property alias spacing: column.spacing
    default property alias rows: column.data

    implicitHeight: column.implicitHeight + endMargin
    contentWidth: width
    contentHeight: Math.max(implicitHeight, height)

    ColumnLayout {
        id: column

        x: scroller.sideMargin
        width: scroller.width - 2 * scroller.sideMargin
        height: Math.min(scroller.contentHeight - scroller.endMargin, Layout.maximumHeight)
        spacing: 16
    }

    ScrollMark { scroller: scroller }
}
