pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

// A holder's items side by side, snapped by a Specific_ScrollRect_Snap_Misc. An item is built when it
// first comes near, and all are as high as the highest. A vertical drag goes to the page around it.
Item {
    id: carousel

    required property var element
    required property var holder
    property real itemWidth: 156
    property real spacing: 12
    property real sideMargin: Theme.margin
    readonly property real step: itemWidth + spacing
    // How far into the row the view has been.
    property real reach: 0

    // Left and Right take the keyboard's focus from a tile to the one beside it, which is built first
    // where it is still far off, and the row follows.
    function moveFocus(event, step) {
        let at = -1;
        for (let i = 0; i < cells.count && at < 0; ++i)
            at = cells.itemAt(i)?.item?.activeFocus ? i : -1;
        for (let i = at + step; at >= 0 && i >= 0 && i < cells.count; i += step) {
            const slot = cells.itemAt(i);
            if (!slot.view.active)
                continue;
            reach = Math.max(reach, slot.x);
            slot.item?.forceActiveFocus(Qt.TabFocusReason);
            event.accepted = slot.item !== null;
            return;
        }
        event.accepted = false;
    }

    function fitHeight() {
        let highest = 0;
        for (let i = 0; i < cells.count; ++i)
            highest = Math.max(highest, cells.itemAt(i)?.implicitHeight ?? 0);
        implicitHeight = highest;
    }

    Layout.fillWidth: true
    Keys.onLeftPressed: event => moveFocus(event, -1)
    Keys.onRightPressed: event => moveFocus(event, 1)
    onStepChanged: element.report("step", step)
    Component.onCompleted: element.report("step", step)

    Scroller {
        id: scroller

        anchors.fill: parent
        element: carousel.element.scroll
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: cells.count * carousel.step - carousel.spacing + 2 * carousel.sideMargin
        contentHeight: height
        interactive: range > 0
        clip: false
        onOffsetChanged: carousel.reach = Math.max(carousel.reach, offset)

        Repeater {
            id: cells

            model: carousel.holder.items
            onCountChanged: carousel.fitHeight()

            ItemSlot {
                required property int index

                x: carousel.sideMargin + index * carousel.step
                width: carousel.itemWidth
                height: carousel.height
                near: x < carousel.reach + Theme.widestColumn + Theme.margin
                onImplicitHeightChanged: carousel.fitHeight()
            }
        }
    }
}
