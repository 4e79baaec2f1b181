pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

// A holder's items, one below the other, each as wide as the column and as high as it asks to be.
// Given the view that scrolls it, the column builds at once only the items that start within its
// sight, and the others one a frame from the top, once a frame has shown the first ones: a long page
// opens as quickly as a short one. What is built is always the top of the column, standing where it
// will stay; an item put off has no place yet, so nothing measures it. Input meets the whole column:
// the rest is built before a press, a key or the wheel reaches the screens, and when the view moves.
Column {
    id: column

    required property var holder
    property Flickable sight: null
    // How many items are put off, and whether a frame has been drawn since the last one came.
    property int waiting: 0
    property bool drawn: false
    property bool filling: false

    // Builds, from the top, the items put off for as long as the next would start within sight. Each
    // is laid out as soon as it is built, since the next starts below it.
    function fill() {
        if (!sight || filling || waiting === 0)
            return;
        filling = true;
        for (let i = 0; i < cells.count; ++i) {
            const slot = cells.itemAt(i);
            if (!slot || slot.near)
                continue;
            const start = implicitHeight > 0 ? implicitHeight + spacing : 0;
            if (mapToItem(sight.contentItem, 0, start).y >= sight.contentY + sight.height)
                break;
            slot.near = true;
            Shell.arrange(column);
        }
        filling = false;
        tally();
    }

    // Builds the first item put off, and passes over those that are hidden anyway.
    function buildNext() {
        for (let i = 0; i < cells.count; ++i) {
            const slot = cells.itemAt(i);
            if (slot && !slot.near) {
                slot.near = true;
                if (slot.view.active)
                    break;
            }
        }
        tally();
    }

    // Builds every item put off, and lays the view out around them, so that it scrolls to the end.
    function buildAll() {
        for (let i = 0; i < cells.count; ++i) {
            const slot = cells.itemAt(i);
            if (slot)
                slot.near = true;
        }
        tally();
        Shell.arrange(sight);
    }

    function tally() {
        let putOff = 0;
        for (let i = 0; i < cells.count; ++i)
            putOff += cells.itemAt(i)?.near === false ? 1 : 0;
        waiting = putOff;
    }

    Layout.fillWidth: true
    // The items take their width from the column, so it must not take its own from them.
    Layout.preferredWidth: 1
    visible: holder.active && holder.count > 0
    spacing: 12
    onPositioningComplete: fill()

    Repeater {
        id: cells

        model: column.holder.items
        onItemAdded: (index, item) => {
            column.drawn = false;
            column.waiting += (item as ItemSlot).near ? 0 : 1;
        }
        onItemRemoved: column.tally()

        ItemSlot {
            width: column.width
            near: column.sight === null
        }
    }

    Connections {
        target: column.waiting > 0 ? column.sight : null
        function onContentYChanged() { column.buildAll(); }
        function onHeightChanged() { column.buildAll(); }
    }

    Connections {
        target: column.waiting > 0 ? Shell : null
        function onInputComing() { column.buildAll(); }
    }

    Connections {
        target: column.waiting > 0 ? column.Window.window : null
        function onFrameSwapped() { column.drawn = true; }
    }

    FrameAnimation {
        running: column.waiting > 0 && column.drawn
        onTriggered: column.buildNext()
    }
}
