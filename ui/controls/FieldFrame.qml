import QtQuick
import Settee

// The box around a text field or a dropdown.
Rectangle {
    property bool focused: false

    // What Enter does in a field: the keyboard moves on, as with Tab, to the next field, or past the
    // last one to the screen's main action, which it presses.
    function goOn(field) {
        const next = field.nextItemInFocusChain(true);
        if (!next || next === field)
            return;
        next.forceActiveFocus(Qt.TabFocusReason);
        if (next.main === true)
            next.press();
    }

    radius: Theme.fieldRadius
    color: Theme.card
    border.color: focused ? Theme.iris : Qt.darker(Theme.hairline, 1.15)
    border.width: focused ? 2 : 1
}
