import QtQuick
import Settee

// Focus that comes back to a control by the keyboard's doing, as when a screen above closes, shows its
// ring as if Tab had brought it there. Focus that comes back with the window, after another window had
// it, shows the ring as it was when the window left.
Item {
    id: returning

    // The focus scope that the focus comes back to.
    required property Item page
    // Set while another window has the focus that the page had.
    property bool away: false
    // The control with the focus while the window has it, and whether it shows its ring. As the window
    // leaves, Qt forgets how the focus came to a control, and with it the ring.
    property var held: null
    property bool heldRinged: false

    // The controls that draw their ring from how the focus came.
    function drawsRing(item: Item): bool {
        return item instanceof Tap || item instanceof Dropdown || item instanceof StepScale;
    }

    function showRing(control) {
        if (drawsRing(control) && !control.visualFocus)
            control.focusReason = Qt.TabFocusReason;
    }

    Connections {
        target: returning.page

        function onActiveFocusChanged() {
            const focused = returning.Window.activeFocusItem;
            if (!returning.page.activeFocus) {
                returning.away = !returning.Window.active;
            } else if (returning.away) {
                returning.away = false;
                if (focused === returning.held && returning.heldRinged)
                    returning.showRing(focused);
            } else if (Shell.byKeyboard) {
                returning.showRing(focused);
            }
        }
    }

    Connections {
        target: returning.page.activeFocus ? returning.Window.window : null

        function onActiveFocusItemChanged() {
            const focused = returning.Window.activeFocusItem;
            if (!returning.Window.active)
                return;
            returning.held = returning.drawsRing(focused) ? focused : null;
            returning.heldRinged = returning.held?.visualFocus ?? false;
        }
    }

    Connections {
        target: returning.held

        function onVisualFocusChanged() {
            if (returning.Window.active)
                returning.heldRinged = returning.held.visualFocus;
        }
    }
}
