import QtQuick
import Settee

// Focus that comes back to a control by the keyboard's doing, as when a screen above closes, shows its
// ring as if Tab had brought it there.
Item {
    id: returning

    // The focus scope that the focus comes back to.
    required property Item page

    // Of the controls, those that draw their ring from how the focus came.
    function showRing(control) {
        if ((control instanceof Tap || control instanceof Dropdown || control instanceof StepScale)
            && !control.visualFocus)
            control.focusReason = Qt.TabFocusReason;
    }

    Connections {
        target: returning.page

        function onActiveFocusChanged() {
            if (returning.page.activeFocus && Shell.byKeyboard)
                returning.showRing(returning.Window.activeFocusItem);
        }
    }
}
