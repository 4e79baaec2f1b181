import QtQuick
import Settee

// The thin mark that shows, while a view scrolls, where in its content it is.
Rectangle {
    id: mark

    required property Flickable scroller
    // Room at both ends, for a view with round corners.
    property real inset: 0
    // Stays in sight, lighter, while the view is at rest: its owner sets it while more lies below.
    property bool hintsMore: false

    // Falls from 1 to 0 after a move by the keys, which is no flick: the mark shows meanwhile.
    property real stirred: 0

    function stir() {
        stirring.restart();
    }

    parent: scroller
    x: scroller.width - 6
    y: inset + scroller.visibleArea.yPosition * (scroller.height - 2 * inset)
    width: 3
    height: scroller.visibleArea.heightRatio * (scroller.height - 2 * inset)
    radius: 2
    // Plain on paper and on every tint: the muted ink at rest, the ink while it moves.
    color: scroller.movingVertically || stirred > 0 ? Theme.ink : Theme.mutedInk
    opacity: scroller.movingVertically || stirred > 0 || hintsMore ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.gentle } }

    // About as long as a short flick moves.
    NumberAnimation { id: stirring; target: mark; property: "stirred"; from: 1; to: 0; duration: 600 }
}
