import QtQuick
import Settee

// The root of every canvas: a backdrop over the whole display, and content inside the safe area.
// `view` is the canvas's controller; every command from inside goes to it. It is a focus scope, so
// that the keys still reach it when the control that had the focus goes away.
FocusScope {
    id: page

    required property var view
    required property var canvas
    property color color: Theme.paper
    // An opaque page hides what lies below it. A modal one takes every tap and the keyboard.
    readonly property bool opaque: color.a === 1
    property bool modal: true
    // How far the content rises as the page opens. With 0 it is simply there.
    property real entrance: 16
    // The command of the screen's close button.
    property string closeCommand
    // Sent on Escape: what the screen's own close or back control sends, if it has one.
    property string escapeCommand: closeCommand
    // The controls that Left and Right press, as a tap would, where the screen has a way back and on.
    // Typed as items, so that a page with no buttons, such as the splash, loads no control types
    // before its first frame.
    property Item backward: null
    property Item forward: null
    property alias backdrop: backdropPanel.data
    default property alias content: safePanel.data

    readonly property bool shown: canvas.shown
    readonly property var safeAnchors: canvas.safeArea.anchors

    // Only what a tap could press: a shown control that takes input and lies under no Cover.
    function press(control) {
        if (control)
            control.press();
    }

    // The tallest list in sight that runs up and down: the one the keys scroll.
    function mainList(): Flickable {
        let tallest = null;
        const visit = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (!child.visible)
                    continue;
                if (child instanceof Flickable && child.flickableDirection !== Flickable.HorizontalFlick) {
                    if (!tallest || child.height > tallest.height)
                        tallest = child;
                } else {
                    visit(child);
                }
            }
        };
        visit(safePanel);
        return tallest;
    }

    // Up, Down, Page Up, Page Down, Home and End move the list as in any window, unless the control
    // with the focus takes those keys itself. Answers whether the key was one of them.
    function scrollByKey(key: int): bool {
        let lines = 0;
        let screens = 0;
        let end = 0;
        switch (key) {
        case Qt.Key_Up: lines = -1; break;
        case Qt.Key_Down: lines = 1; break;
        case Qt.Key_PageUp: screens = -1; break;
        case Qt.Key_PageDown: screens = 1; break;
        case Qt.Key_Home: end = -1; break;
        case Qt.Key_End: end = 1; break;
        default: return false;
        }
        // A slider and a dropdown by what they have, as a page loads no control types.
        const focused = Window.activeFocusItem;
        if (focused instanceof TextInput || focused instanceof TextEdit || focused?.stepSize !== undefined
            || focused?.popup !== undefined)
            return false;
        const list = mainList();
        if (list) {
            const line = Theme.touchTarget;
            // A screenful keeps a little of the one before in sight, as the fade hid it.
            const screenful = Math.max(line, list.height - 2 * line);
            const top = list.originY;
            const bottom = top + Math.max(0, list.contentHeight - list.height);
            const wanted = end < 0 ? top : end > 0 ? bottom : list.contentY + lines * line + screens * screenful;
            list.cancelFlick();
            list.contentY = Math.max(top, Math.min(bottom, wanted));
        }
        return true;
    }

    // Focus that comes back to a control by the keyboard's doing, as when a screen above closes,
    // shows its ring as if Tab had brought it there.
    function markReturn(focused: var) {
        if (Shell.byKeyboard && focused && focused !== rest && focused.focusReason !== undefined
            && !focused.visualFocus)
            focused.focusReason = Qt.TabFocusReason;
    }

    focus: true
    // A key held down repeats, but what it presses or closes it does once.
    Keys.onEscapePressed: event => {
        if (escapeCommand && !event.isAutoRepeat)
            Shell.send(page, escapeCommand);
    }
    Keys.onLeftPressed: event => {
        if (!event.isAutoRepeat)
            press(backward);
    }
    Keys.onRightPressed: event => {
        if (!event.isAutoRepeat)
            press(forward);
    }
    Keys.onPressed: event => event.accepted = scrollByKey(event.key)
    onActiveFocusChanged: if (activeFocus) markReturn(Window.activeFocusItem)
    onShownChanged: {
        if (!shown)
            return;
        // A screen opens with no control chosen, also when it was open before.
        rest.focus = true;
        if (entrance > 0)
            opening.restart();
    }

    // Holds the keyboard's focus while no control has it.
    Item { id: rest; focus: true }

    MouseArea {
        anchors.fill: parent
        visible: page.modal
        acceptedButtons: Qt.AllButtons
        onPressed: page.forceActiveFocus()
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: backdropPanel

        anchors.fill: parent
        color: page.color
    }

    Item {
        id: safePanel

        x: page.width * page.safeAnchors[0]
        y: page.height * (1 - page.safeAnchors[3])
        width: page.width * (page.safeAnchors[2] - page.safeAnchors[0])
        height: page.height * (page.safeAnchors[3] - page.safeAnchors[1])
        transform: Translate { id: rise }
    }

    ParallelAnimation {
        id: opening

        NumberAnimation { target: safePanel; property: "opacity"; from: 0.2; to: 1; duration: Theme.gentle }
        NumberAnimation {
            target: rise
            property: "y"
            from: page.entrance
            to: 0
            duration: Theme.gentle
            easing.type: Easing.OutCubic
        }
    }
}
