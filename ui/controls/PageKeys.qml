import QtQuick
import Settee

// The keys of the page as a whole: Escape sends its way out, Left and Right press its way back and on,
// only where a tap could, and on a card Return, Enter and Space press the way on where no control has
// the focus. A key held down repeats, but what it presses or closes it does once. The page
// forwards its keys here.
Item {
    required property Item page
    property string escapeCommand
    property Item backward: null
    property Item forward: null
    // Whether Return, Enter and Space, where no control has the focus, press `forward` as Right does.
    property bool forwardAtRest: false

    // Where no control has the focus: the page, or a resting place of it.
    function atRest(): bool {
        const focused = page.Window.activeFocusItem;
        return focused !== null && !Items.takesFocus(focused);
    }

    function goOn(event) {
        if (forward && forwardAtRest && atRest() && !event.isAutoRepeat)
            forward.press();
    }

    Keys.onEscapePressed: event => {
        if (escapeCommand && !event.isAutoRepeat)
            Shell.send(page, escapeCommand);
    }
    Keys.onLeftPressed: event => {
        if (backward && !event.isAutoRepeat)
            backward.press();
    }
    Keys.onReturnPressed: event => goOn(event)
    Keys.onEnterPressed: event => goOn(event)
    Keys.onSpacePressed: event => goOn(event)
    Keys.onRightPressed: event => {
        if (forward && !event.isAutoRepeat)
            forward.press();
    }
}
