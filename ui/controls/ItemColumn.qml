pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

// A holder's items, one below the other, each as wide as the column and as high as it asks to be.
// Given the view that scrolls it, the column builds at once only the items that start within its
// sight, and the others one a frame from the top, once a frame has shown the first ones: a long page
// opens as quickly as a short one. An item put off waits, empty, where it will start, so that all
// that is measured stands where it would stand with every item built.
Column {
    id: column

    required property var holder
    property Flickable sight: null
    // How far below the sight the items are built at once.
    property real reach: 0
    // How many items are put off, and whether a frame has been drawn since the last one came.
    property int waiting: 0
    property bool drawn: false
    property bool filling: false
    // Moves on with each frame of the animations while items wait.
    property real pace: 0

    // Builds, from the top, the items put off that start within sight. Each is laid out as soon as
    // it is built, since the place of the next depends on its height.
    function fill() {
        if (!sight || filling || waiting === 0)
            return;
        filling = true;
        let next = 0;
        for (let i = 0; i < cells.count; ++i) {
            const slot = cells.itemAt(i);
            if (!slot)
                continue;
            if (!slot.near) {
                slot.y = next;
                if (mapToItem(sight.contentItem, 0, next).y < sight.contentY + sight.height + reach) {
                    slot.near = true;
                    Shell.arrange(slot);
                }
            }
            // As the column places them: only what is shown and has a height.
            if (slot.wanted && slot.height > 0)
                next = slot.y + slot.height + spacing;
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
    onPaceChanged: if (pace > 0) buildNext()
    onReachChanged: fill()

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
        target: column.sight
        function onContentYChanged() { column.fill(); }
        function onHeightChanged() { column.fill(); }
    }

    Connections {
        target: column.waiting > 0 ? column.Window.window : null
        function onFrameSwapped() { column.drawn = true; }
    }

    // The window advances the animations once for each frame that it draws.
    NumberAnimation {
        target: column
        property: "pace"
        from: 0
        to: 1
        duration: 1000
        loops: Animation.Infinite
        running: column.waiting > 0 && column.drawn
    }
}
