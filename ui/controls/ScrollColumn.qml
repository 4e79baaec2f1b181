import QtQuick
import QtQuick.Layouts
import Settee

// A column that scrolls when it is too long. When there is room to spare, rows with
// Layout.fillHeight share it; without such a row, the column stays at the top.
Scroller {
    id: scroller

    property int sideMargin: Theme.margin
    // For a column over a fixed button: a fade and the scroll mark show while more lies below.
    property bool hintsMore: false
    property alias fadeShade: fade.shade
    property int endMargin: 16
    property alias spacing: column.spacing
    default property alias rows: column.data

    implicitHeight: column.implicitHeight + endMargin
    // A control that Tab reaches stands clear of the fade, where its ring would fade too.
    endRoom: hintsMore ? fade.height + 8 : Theme.margin
    contentWidth: width
    contentHeight: Math.max(implicitHeight, height)

    ColumnLayout {
        id: column

        x: scroller.sideMargin
        width: scroller.width - 2 * scroller.sideMargin
        height: Math.min(scroller.contentHeight - scroller.endMargin, Layout.maximumHeight)
        spacing: 16
    }

    ScrollFade {
        id: fade

        scroller: scroller
        slack: Math.max(1, scroller.endMargin)
        visible: scroller.hintsMore && opacity > 0
    }

    ScrollMark { scroller: scroller; hintsMore: scroller.hintsMore && fade.moreBelow }
}
