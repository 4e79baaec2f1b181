pragma ComponentBehavior: Bound
import QtQuick
import Settee

// The window's content: the phone column, centred, with the scene's canvases in it.
Rectangle {
    color: Theme.hairline

    Rectangle {
        id: phone

        // Canvases under an opaque one are not drawn.
        property int lowestVisibleLayer: 0

        function findLowestVisibleLayer() {
            let lowest = 0;
            for (let i = 0; i < canvases.count; ++i) {
                const slot = canvases.itemAt(i) as CanvasSlot;
                if (slot)
                    lowest = Math.max(lowest, slot.coveringLayer);
            }
            lowestVisibleLayer = lowest;
        }

        x: Math.round((parent.width - width) / 2)
        width: Math.min(parent.width, Theme.widestColumn)
        height: parent.height
        color: Theme.paper
        clip: width < parent.width

        Repeater {
            id: canvases

            model: Shell.root ? Shell.root.canvases.items : null
            onModelChanged: phone.findLowestVisibleLayer()

            CanvasSlot {
                width: phone.width
                height: phone.height
                visible: view.shown && view.layer >= phone.lowestVisibleLayer
                onCoveringLayerChanged: phone.findLowestVisibleLayer()
            }
        }
    }
}
