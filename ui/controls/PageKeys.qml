import QtQuick
import Settee

// The keys of the page as a whole: Escape sends its way out, Left and Right press its way back and on,
// only where a tap could. A key held down repeats, but what it presses or closes it does once. The page
// forwards its keys here.
Item {
    required property Item page
    property string escapeCommand
    property Item backward: null
    property Item forward: null

    Keys.onEscapePressed: event => {
        if (escapeCommand && !event.isAutoRepeat)
            Shell.send(page, escapeCommand);
    }
    Keys.onLeftPressed: event => {
        if (backward && !event.isAutoRepeat)
            backward.press();
    }
    Keys.onRightPressed: event => {
        if (forward && !event.isAutoRepeat)
            forward.press();
    }
}
