import QtQuick
import Settee

// The thin mark that shows, while a view scrolls, where in its content it is.
Rectangle {
    required property Flickable scroller
    // Room at both ends, for a view with round corners.
    property real inset: 0
    // Stays in sight, fainter, while the view is at rest with more of its content below.
    property bool hintsMore: false
    // How much may lie below unseen without counting, such as an empty margin at the end.
    property real slack: 1
    readonly property bool moreBelow: scroller.contentHeight - scroller.height - scroller.contentY + scroller.originY > slack

    parent: scroller
    x: scroller.width - 6
    y: inset + scroller.visibleArea.yPosition * (scroller.height - 2 * inset)
    width: 3
    height: scroller.visibleArea.heightRatio * (scroller.height - 2 * inset)
    radius: 2
    color: Theme.mutedInk
    opacity: scroller.movingVertically ? 0.5 : hintsMore && moreBelow ? 0.35 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.gentle } }
}
