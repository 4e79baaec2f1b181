import QtQuick
import Settee

// A scroll view along one axis. It keeps a Scroll_View element informed and follows its requests,
// and brings the control with the keyboard's focus into view.
Flickable {
    id: scroller

    property var element: null
    readonly property bool horizontal: flickableDirection === Flickable.HorizontalFlick
    readonly property real offset: horizontal ? contentX : contentY
    readonly property real range: Math.max(0, horizontal ? contentWidth - width : contentHeight - height)
    readonly property int requests: element ? element.requests : 0
    readonly property Item focused: Window.activeFocusItem
    // The room kept free past a control that the keyboard brings into view, such as that under a fade.
    property real endRoom: Theme.margin

    function moveTo(position) {
        cancelFlick();
        if (horizontal)
            contentX = position;
        else
            contentY = position;
    }

    function reveal(item) {
        const place = item.mapToItem(contentItem, 0, 0, item.width, item.height);
        const start = (horizontal ? place.left : place.top) - Theme.margin;
        const end = (horizontal ? place.right - width : place.bottom - height) + endRoom;
        moveTo(Math.max(0, Math.min(range, start, Math.max(offset, end))));
    }

    function holds(item) {
        while (item && item !== contentItem)
            item = item.parent;
        return item !== null;
    }

    // A view that has stopped moving is at rest, whatever speed it last measured.
    function report() {
        if (element)
            element.report("scroll", [offset, range, moving ? (horizontal ? horizontalVelocity : verticalVelocity) : 0]);
    }

    // Waits until the layout has settled, because the rules may answer by measuring it.
    function reportLater() {
        if (element)
            Qt.callLater(report); // qmllint disable type
    }

    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    clip: true

    onOffsetChanged: reportLater()
    onRangeChanged: reportLater()
    onMovementEnded: report()
    onDraggingChanged: {
        report();
        if (element)
            element.report("dragging", dragging);
    }
    onRequestsChanged: moveTo(element.requestedOffset)
    onFocusedChanged: if (holds(focused)) reveal(focused)
    Component.onCompleted: if (element) element.attach(scroller)
}
