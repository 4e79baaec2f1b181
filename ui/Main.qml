pragma ComponentBehavior: Bound
import QtQuick
import Settee

// The window's content: the phone column, centred, with the scene's canvases in it.
Rectangle {
    color: Theme.hairline

    // A scope, so that the keyboard returns to where it was when a system sheet closes.
    FocusScope {
        id: phone

        // Canvases under an opaque one are not drawn.
        property int lowestVisibleLayer: 0
        // Pages under the topmost modal one, or all of them under a system sheet, are hidden from a
        // screen reader.
        property int topModalLayer: -1

        function findLowestVisibleLayer() {
            let lowest = 0;
            for (let i = 0; i < canvases.count; ++i) {
                const slot = canvases.itemAt(i) as CanvasSlot;
                if (slot)
                    lowest = Math.max(lowest, slot.coveringLayer);
            }
            lowestVisibleLayer = lowest;
        }

        function findTopModalLayer() {
            let top = -1;
            for (let i = 0; i < canvases.count; ++i) {
                const slot = canvases.itemAt(i) as CanvasSlot;
                if (slot)
                    top = Math.max(top, slot.modalLayer);
            }
            topModalLayer = top;
        }

        x: Math.round((parent.width - width) / 2)
        width: Math.min(parent.width, Theme.widestColumn)
        height: parent.height
        clip: width < parent.width
        enabled: systemSheet.name === ""
        focus: enabled

        Rectangle { anchors.fill: parent; z: -1; color: Theme.paper }

        Repeater {
            id: canvases

            model: Shell.root ? Shell.root.canvases.items : null
            onModelChanged: {
                phone.findLowestVisibleLayer();
                phone.findTopModalLayer();
            }

            CanvasSlot {
                width: phone.width
                height: phone.height
                visible: view.shown && view.layer >= phone.lowestVisibleLayer
                hiddenFromReader: !phone.enabled || (view.shown && view.layer < phone.topModalLayer)
                onCoveringLayerChanged: phone.findLowestVisibleLayer()
                onModalLayerChanged: phone.findTopModalLayer()
            }
        }
    }

    Loader {
        id: systemSheet

        readonly property string name: Shell.sheets ? Shell.sheets.current : ""

        anchors.fill: parent
        focus: name !== ""
        source: name ? Shell.viewUrl(name) : ""
    }
}
