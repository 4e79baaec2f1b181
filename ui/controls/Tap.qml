import QtQuick
import Settee

// Anything that can be tapped. It hands its command to the nearest `view` above it, or to `target`.
// While pressed it draws in a little; `text` or `key` is its accessible name. Return, Enter and Space,
// and assistive technology's Press (and the Toggle of a check box or radio button), press it as a tap
// does, and only when a tap could.
TapButton {
    id: tap

    property string command
    property var target: null
    property var element: null
    property string key
    property real radius: Theme.tileRadius
    // For a control that shows a state the rules keep (an option chosen, a reminder on): with
    // `checkable`, it is heard as a check box, or as what `heardAs` says, with this state. A press only
    // sends the command; the state changes when the rules change it.
    property bool on: false
    // Set while it lies under a Cover: as the cover takes its taps, neither the keys nor a Press reach
    // it. PrimaryButton, the one control that a cover lies over, also lets the focus go meanwhile.
    property bool covered: false
    // The control that takes over its place, the focus and the ring where a press of it hides it, as Start
    // takes over from Next on the check-in's introduction.
    property Item followedBy: null
    // Shows the ring while the page's resting place stands in for it, as after Next brings a new card.
    property bool standIn: false
    // How far the ring reaches out beyond the edge, for a control whose text runs close to it.
    property real ringOutset: 0
    // An option of a one-answer question, `on` while it is the answer. With the options in the slots
    // beside it, it is one stop for Tab, on the answer or else on the first; the arrows move among
    // them, and Return, Enter or Space chooses.
    property bool exclusive: false
    readonly property var options: exclusive ? optionsBeside() : []
    // The inset on each side while pressed, and the factor on its colours.
    readonly property real flt_Size_Adjustment: 5
    readonly property real flt_Color_DimPercent: 0.7

    // Presses it, as a tap would: only while it is shown, takes input and lies under no Cover.
    function press() {
        if (visible && enabled && !covered)
            clicked();
    }

    // The shown options of the row or column of slots that holds this one's, in their order.
    function optionsBeside() {
        const slots = parent?.parent;
        const found = slots ? Items.all(slots, item => item instanceof Tap && item.exclusive) : [];
        return found.includes(tap) ? found : [tap];
    }

    function moveAmongOptions(event, step) {
        event.accepted = exclusive;
        if (!exclusive)
            return;
        const at = options.indexOf(tap);
        // Tab and Shift-Tab leave the options from their far end, as the others are no stop of their own.
        if (step === 0) {
            const forward = event.key === Qt.Key_Tab;
            const edge = options[forward ? options.length - 1 : 0];
            edge.nextItemInFocusChain(forward)?.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
            return;
        }
        options[(at + step + options.length) % options.length].forceActiveFocus(Qt.TabFocusReason);
    }

    function dimmed(color) {
        const factor = down ? flt_Color_DimPercent : 1;
        return Qt.rgba(color.r * factor, color.g * factor, color.b * factor, color.a);
    }

    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    text: Loc.text(key)
    visible: !element || element.active
    focusPolicy: Qt.TabFocus
    hoverEnabled: false
    scale: down ? 1 - 2 * flt_Size_Adjustment / Math.max(width, height, 100) : 1
    checked: on
    // A tab, a radio button or another role may be asked for instead.
    heardAs: checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.name: text
    Accessible.checkable: checkable
    // A key held down presses once: its repeats are taken and do nothing. Space presses as it is let go,
    // and a held one lets go at each repeat.
    Keys.onReturnPressed: event => {
        if (!event.isAutoRepeat)
            press();
    }
    Keys.onEnterPressed: event => {
        if (!event.isAutoRepeat)
            press();
    }
    Keys.onSpacePressed: event => event.accepted = event.isAutoRepeat || covered
    Keys.onReleased: event => event.accepted = event.key === Qt.Key_Space && (event.isAutoRepeat || covered)
    Keys.onUpPressed: event => moveAmongOptions(event, -1)
    Keys.onLeftPressed: event => moveAmongOptions(event, -1)
    Keys.onDownPressed: event => moveAmongOptions(event, 1)
    Keys.onRightPressed: event => moveAmongOptions(event, 1)
    Keys.onTabPressed: event => moveAmongOptions(event, 0)
    Keys.onBacktabPressed: event => moveAmongOptions(event, 0)
    Accessible.onPressAction: press()
    onClicked: target ? target.send(command) : Shell.send(tap, command)

    Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }

    // Toggle, offered only where it is heard as a check box or radio button, presses it as Press does.
    Connections {
        target: tap.checkable ? tap.Accessible : null
        function onToggleAction() { tap.press(); }
    }

    Binding {
        target: tap
        property: "activeFocusOnTab"
        value: tap.on || tap.options[0] === tap && !tap.options.some(option => option.on)
        when: tap.exclusive
    }

    // Not a `sourceComponent`: one that names `tap` has to be bound, and Qt 6.4 cannot load a bound one.
    Loader {
        anchors { fill: parent; margins: -tap.ringOutset }
        z: 1
        source: (tap.visualFocus || tap.standIn) && !tap.covered ? "FocusRing.qml" : ""
        onLoaded: item.radius = tap.radius + tap.ringOutset
    }
}
