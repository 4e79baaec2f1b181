import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Settee

// A field of several lines for an Input element. It scrolls when the text outgrows it.
FieldFrame {
    id: box

    required property var element
    // A Specific_Scrollbar_Visible_Misc, for a scrollbar.
    property var fader: null
    property string placeholder: element.placeholder
    readonly property alias scroller: scroller
    readonly property string ruleText: element.text

    // Enter begins a new line, as in any text of several lines; with Ctrl it moves on as Enter does in
    // a one-line field, which past the last field presses the screen's main action.
    function enter(event) {
        event.accepted = (event.modifiers & Qt.ControlModifier) !== 0;
        if (event.accepted && !event.isAutoRepeat)
            goOn(area);
    }

    Layout.fillWidth: true
    implicitHeight: 140
    focused: area.activeFocus
    onRuleTextChanged: if (area.text !== ruleText) area.text = ruleText

    Scroller {
        id: scroller

        anchors { fill: parent; margins: 2 }

        T.TextArea.flickable: T.TextArea {
            id: area

            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: 14
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.ink
            selectionColor: Theme.lilac
            selectedTextColor: Theme.ink
            selectByMouse: true
            font.family: Theme.sans
            font.pixelSize: Theme.body
            Accessible.name: box.placeholder
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
            Keys.onReturnPressed: event => box.enter(event)
            Keys.onEnterPressed: event => box.enter(event)
            onActiveFocusChanged: box.element.report("editing", activeFocus)
            onTextChanged: {
                const excess = box.element.limit > 0 ? length - box.element.limit : 0;
                // What was just typed or pasted loses its end, a whole character at a time.
                if (excess > 0)
                    remove(Shell.characterStart(text, cursorPosition - excess), Math.max(excess, cursorPosition));
                else
                    box.element.report("text", text);
            }
        }
    }

    ScrollMark {
        readonly property real handle: scroller.range > 0 ? scroller.visibleArea.heightRatio : 1

        scroller: box.scroller
        inset: 10
        opacity: box.fader ? box.fader.opacity : 0
        onHandleChanged: box.fader?.report("handle", handle)
    }

    Label {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        visible: !area.text && !area.preeditText
        text: box.placeholder
        tone: Theme.mutedInk
        Accessible.ignored: true
    }
}
