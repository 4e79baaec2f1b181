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
    // What a screen reader says as the page opens: its name. Without one it is the first heading in sight.
    property string title
    // What the page shows now, where that changes while it stays open, such as the card in play. The
    // reader hears it after the name, as the page opens and each time it changes.
    property string subject
    // The name that the reader hears.
    readonly property string heard: title || (found ? found.text : "")
    // The heading that the name is taken from, and the resting place that says it.
    property Text found: null
    property Item resting: restA
    property alias backdrop: backdropPanel.data
    default property alias content: safePanel.data

    readonly property bool shown: canvas.shown
    // Set while a modal page above covers this one. A screen reader then meets it as one object out of
    // sight, with nothing in it; a page with no role of its own stands in the tree only then.
    property bool hiddenFromReader: false
    readonly property var safeAnchors: canvas.safeArea.anchors

    // Gives a resting place the focus, so that a screen reader hears where the couple now is: as the page
    // opens, as a step of it shows and as its subject changes while it stays open. Until the page has
    // settled a place that names nothing holds the focus. Then the other of the two resting places takes
    // it, with the name of what is in sight: a reader announces only a focus that moves to another object.
    // Where a control had the focus, such as Next, the resting place stands in for it: its ring stays, and
    // the keys do what they did there.
    function arrive() {
        const control = Window.activeFocusItem;
        const resting = restA.activeFocus ? restA : restB.activeFocus ? restB : null;
        if (resting) {
            settling.standsFor = resting.standsFor;
            settling.ringed = resting.ringed;
        } else {
            const held = page.activeFocus && control?.standIn !== undefined;
            settling.standsFor = held ? control : null;
            settling.ringed = held && control.visualFocus === true;
        }
        hush.focus = true;
        settling.restart();
    }

    // Where the focus is at rest or on a control that can be tapped, a new subject takes it; a control
    // of another kind, such as an answer scale, keeps it.
    function arriveAtSubject() {
        const control = Window.activeFocusItem;
        if (shown && activeFocus && (control === restA || control === restB || control?.standIn !== undefined))
            arrive();
    }

    function settle() {
        // A control that has taken the focus meanwhile keeps it.
        if (page.activeFocus && !hush.activeFocus)
            return;
        // The heading that the resting place says is not heard a second time.
        if (found)
            found.Accessible.ignored = false;
        found = firstHeading(safePanel);
        if (found)
            found.Accessible.ignored = !title || found.text === title;
        const next = resting === restA ? restB : restA;
        resting.standsFor = null;
        next.standsFor = settling.standsFor?.visible ? settling.standsFor : null;
        next.ringed = next.standsFor !== null && settling.ringed;
        resting = next;
        next.focus = true;
    }

    function firstHeading(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (!child.visible || child.opacity === 0)
                continue;
            if (child.heading === true && child.text !== "" && inSight(child))
                return child;
            const found = firstHeading(child);
            if (found)
                return found;
        }
        return null;
    }

    function inSight(item) {
        const place = item.mapToItem(page, 0, 0);
        return place.x + item.width > 0 && place.x < page.width && place.y + item.height > 0 && place.y < page.height;
    }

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
        if (Shell.byKeyboard && focused && focused !== resting && focused.focusReason !== undefined
            && !focused.visualFocus)
            focused.focusReason = Qt.TabFocusReason;
    }

    focus: true
    Accessible.ignored: !hiddenFromReader && Accessible.role === Accessible.NoRole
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
        arrive();
        if (entrance > 0)
            opening.restart();
    }

    // A resting place: it holds the keyboard's focus while no control has it, and gives a screen reader
    // the page's name. Standing in for a control, it shows that control's ring and passes it the keys.
    component Rest: Item {
        id: place

        // The page, which the component's scope does not see by its id.
        required property var host
        property Item standsFor: null
        // Whether the control showed its ring, which then stays.
        property bool ringed: false
        property Item ringShownOn: null
        readonly property bool chosen: host.resting === place

        Accessible.role: Accessible.Heading
        Accessible.name: chosen ? host.heard : ""
        Accessible.description: chosen ? host.subject : ""
        Accessible.ignored: !chosen || host.heard === ""
        Keys.onReturnPressed: event => pass(event)
        Keys.onEnterPressed: event => pass(event)
        Keys.onSpacePressed: event => pass(event)
        Keys.onTabPressed: event => moveOn(event, true)
        Keys.onBacktabPressed: event => moveOn(event, false)
        onActiveFocusChanged: if (!activeFocus) standsFor = null
        onStandsForChanged: showRing()
        onRingedChanged: showRing()

        function showRing() {
            if (ringShownOn)
                ringShownOn.standIn = false;
            ringShownOn = ringed ? standsFor : null;
            if (ringShownOn)
                ringShownOn.standIn = true;
        }

        // A held key presses once, as on the control itself.
        function pass(event) {
            event.accepted = standsFor !== null;
            if (!event.isAutoRepeat)
                host.press(standsFor);
        }

        function moveOn(event, forward) {
            event.accepted = standsFor !== null;
            if (standsFor)
                standsFor.nextItemInFocusChain(forward).forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
        }
    }

    Item { id: hush }
    Rest { id: restA; host: page; focus: true }
    Rest { id: restB; host: page }

    Timer {
        id: settling

        property Item standsFor: null
        property bool ringed: false

        interval: 0
        onTriggered: page.settle()
    }

    onSubjectChanged: if (subject !== "") arriveAtSubject()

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
