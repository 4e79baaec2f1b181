import QtQuick
import Settee

// What a screen reader hears as a page opens, as a step of it shows and as its subject changes: a
// resting place takes the keyboard's focus and says the page's name. A reader announces only a focus
// that moves to another object, so there are two resting places and each arrival gives the focus to the
// other. Until the page has settled, a place that names nothing holds the focus; Qt tells a reader of that
// focus as the page's own, the nearest item that it reads.
// A dialog is heard by its name and its texts as the focus enters it, and a reader says it again of a resting
// place inside it. So as a dialog opens, the focus rests on the page itself, and the heading it is named by
// is read as it stands; a step of it that shows is then heard from a resting place, within the dialog.
// Where a control had the focus, such as Next, the resting place stands in for it: its ring stays, and
// the keys do what they did there.
Item {
    id: arrival

    // The page, whose focus the resting places share, and the part of it where its headings lie.
    required property Item page
    required property Item content
    // Whether the page is open.
    property bool shown: false
    // The page's name; without one it is the first heading in sight.
    property string title
    // What the page shows now, heard after the name.
    property string subject
    // The name that the reader hears, and what it hears after it: the subject, unless the name already says
    // it, as a card's text does where no turn line names the page.
    readonly property string heard: title || (found ? found.text : "")
    readonly property string told: subject !== heard ? subject : ""
    // Whether the page is a dialog, and whether the focus rests on it, as it does while it opens.
    readonly property bool dialog: page.Accessible.role === Accessible.Dialog
    property bool restsOnPage: false
    // The heading that the name is taken from, and the resting place that says it.
    property Text found: null
    property Item resting: restA

    // As the page opens no control is chosen, also where one had the focus when it was open before.
    function open() {
        wait(null, false, true);
    }

    // As a step of the page shows, a resting place stands in for the control that brought it.
    function arrive() {
        const control = Window.activeFocusItem;
        const current = restA.activeFocus ? restA : restB.activeFocus ? restB : null;
        if (current) {
            wait(current.standsFor, current.ringed);
        } else {
            const held = page.activeFocus && control instanceof Tap;
            wait(held ? control : null, held && control.visualFocus);
        }
    }

    // Gives the focus to the place that names nothing, and to a resting place once the page has settled. A
    // reader would hear a dialog a second time as its own focus, so on a step of a dialog the focus stays
    // where it is until then.
    function wait(standsFor, ringed, opening = false) {
        settling.standsFor = standsFor;
        settling.ringed = ringed;
        settling.opening = opening;
        const stays = !opening && dialog && page.activeFocus;
        if (!stays)
            unnamed.focus = true;
        settling.holder = stays ? Window.activeFocusItem : unnamed;
        settling.restart();
    }

    // Where the focus is at rest, on a control that can be tapped or on none, as after the control that
    // had it went with what it stood on, a new subject takes it; a control of another kind, such as an
    // answer scale, keeps it.
    function arriveAtSubject() {
        const control = Window.activeFocusItem;
        if (shown && page.activeFocus && (control === restA || control === restB || control === page ||
                                          control instanceof Tap))
            arrive();
    }

    function settle() {
        // A control that has taken the focus meanwhile keeps it.
        if (page.activeFocus && Window.activeFocusItem !== settling.holder) {
            retell();
            return;
        }
        // The heading that the resting place says is not heard a second time; the one a dialog is named by,
        // as the focus rests on the dialog, is read where it stands.
        restsOnPage = dialog && settling.opening;
        if (found)
            found.Accessible.ignored = false;
        found = firstHeading(content);
        if (found)
            found.Accessible.ignored = !restsOnPage && (!title || found.text === title);
        resting.standsFor = null;
        if (restsOnPage) {
            resting.said = "";
            resting.told = "";
            return;
        }
        const next = resting === restA ? restB : restA;
        next.standsFor = standIn(settling.standsFor);
        next.ringed = next.standsFor !== null && settling.ringed;
        next.said = heard;
        next.told = told;
        resting = next;
        next.focus = true;
    }

    // A name or subject that changes and is not followed by an arrival within a moment is told by the
    // place that has the focus, or by the dialog itself where the focus rests on it. One that an arrival
    // follows, as a card's turn is by its text once the card has slid in, is heard only as the other place
    // takes the focus, and not twice.
    function retell() {
        if (!settling.running && !restsOnPage) {
            resting.said = heard;
            resting.told = told;
        }
    }

    onHeardChanged: retelling.restart()
    onSubjectChanged: retelling.restart()

    // The control that a resting place stands in for: the one that brought the step, or the one that
    // takes its place where it has gone; none that cannot take the focus.
    function standIn(control) {
        const stop = control?.visible ? control : control?.followedBy ?? null;
        return stop && stop.visible && Items.takesFocus(stop) ? stop : null;
    }

    function firstHeading(item) {
        return Items.first(item, child => child instanceof Heading && child.text !== "" && inSight(child));
    }

    function inSight(item) {
        const place = item.mapToItem(page, 0, 0);
        return place.x + item.width > 0 && place.x < page.width && place.y + item.height > 0 && place.y < page.height;
    }

    // A resting place: it holds the keyboard's focus while no control has it, and gives a screen reader
    // the page's name. Standing in for a control, it shows that control's ring and passes it the keys.
    component Rest: Item {
        id: place

        // The arrival, which the component's scope does not see by its id.
        required property var host
        property Item standsFor: null
        // Whether the control showed its ring, which then stays.
        property bool ringed: false
        property Item ringShownOn: null
        readonly property bool chosen: host.resting === place
        // What it says, given as it takes the focus.
        property string said
        property string told

        Accessible.role: Accessible.Heading
        Accessible.name: chosen ? said : ""
        Accessible.description: chosen ? told : ""
        Accessible.ignored: !chosen || said === ""
        Keys.onReturnPressed: event => pass(event)
        Keys.onEnterPressed: event => pass(event)
        Keys.onSpacePressed: event => pass(event)
        Keys.onTabPressed: event => moveOn(event, true)
        Keys.onBacktabPressed: event => moveOn(event, false)
        // Only while the window has the focus: another window taking it moves no focus in this one.
        onActiveFocusChanged: if (!activeFocus && Window.active) standsFor = null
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
            if (standsFor && !event.isAutoRepeat)
                standsFor.press();
        }

        function moveOn(event, forward) {
            event.accepted = standsFor !== null;
            if (standsFor)
                standsFor.nextItemInFocusChain(forward).forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
        }
    }

    Item { id: unnamed }
    Rest { id: restA; host: arrival; focus: true }
    Rest { id: restB; host: arrival }

    Timer {
        id: retelling

        interval: 1000
        onTriggered: arrival.retell()
    }

    Timer {
        id: settling

        property Item standsFor: null
        property bool ringed: false
        property bool opening: false
        // What held the focus as the page began to settle.
        property Item holder: null

        interval: 0
        onTriggered: arrival.settle()
    }
}
