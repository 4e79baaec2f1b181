import QtQuick
import Settee

// The thin mark that shows, while a view scrolls, where in its content it is.
Rectangle {
    required property Flickable scroller

    parent: scroller
    x: scroller.width - 6
    y: scroller.visibleArea.yPosition * scroller.height
    width: 3
    height: scroller.visibleArea.heightRatio * scroller.height
    radius: 2
    color: Theme.mutedInk
    opacity: scroller.movingVertically ? 0.5 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.gentle } }
}
