import QtQuick
import Settee

// Focus that comes back to a control by the keyboard's doing, as when a screen above closes, shows its
// ring as if Tab had brought it there; where the rules have built the control anew meanwhile, as the
// weekly goal's row while its explanation is open, the focus comes back to the new one. Focus that comes
// back with the window, after another window had it, shows the ring as it was when the window left.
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
    // Where the last control to have the focus stands, and what it sends: what stands there when the
    // focus comes back, after that control has gone, is the one built in its place.
    property string heldPlace
    property string heldCommand

    // The controls that draw their ring from how the focus came.
    function drawsRing(item: Item): bool {
        return item instanceof Tap || item instanceof Dropdown || item instanceof StepScale;
    }

    function showRing(control) {
        if (drawsRing(control) && !control.visualFocus)
            control.focusReason = Qt.TabFocusReason;
    }

    // Where the control with the focus has gone, its list item or the page holds the focus.
    function lostControl(item: Item): bool {
        return item === page || item instanceof ItemSlot;
    }

    function builtAnew(): Item {
        return Items.first(page, item => item instanceof Tap && item.command === heldCommand && Items.takesFocus(item)
                                         && Items.place(item, page) === heldPlace);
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
            } else if (returning.lostControl(focused) && returning.heldPlace) {
                const control = returning.builtAnew();
                if (control)
                    control.forceActiveFocus(Shell.byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason);
            } else if (Shell.byKeyboard) {
                returning.showRing(focused);
            }
        }
    }

    Connections {
        target: returning.Window.window

        function onActiveFocusItemChanged() {
            const focused = returning.Window.activeFocusItem;
            if (!returning.Window.active || !returning.page.activeFocus || returning.away)
                return;
            returning.held = returning.drawsRing(focused) ? focused : null;
            returning.heldRinged = returning.held?.visualFocus ?? false;
            if (!returning.lostControl(focused)) {
                const control = focused instanceof Tap ? focused : null;
                returning.heldPlace = control ? Items.place(control, returning.page) : "";
                returning.heldCommand = control ? control.command : "";
            }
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
