import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Settee

// A one-line field for an Input element.
T.TextField {
    id: field

    required property var element
    // Shown while the field is empty. Not the field's placeholderText, which Qt 6.4 also makes the
    // field's description from then on, so that a filled field would go on being heard as its example.
    readonly property string example: element.placeholder

    Layout.fillWidth: true
    implicitHeight: Theme.buttonHeight
    leftPadding: 16
    rightPadding: 16
    verticalAlignment: TextInput.AlignVCenter
    text: element.text
    color: Theme.ink
    selectionColor: Theme.lilac
    selectedTextColor: Theme.ink
    selectByMouse: true
    font.family: Theme.sans
    font.pixelSize: Theme.action
    Accessible.name: example
    // The example shows only while the field is empty, and is heard only then, where it is not the name.
    Accessible.description: !text && Accessible.name !== example ? example : ""
    onTextEdited: {
        // The limit counts UTF-16 units, as the field's own would, but that one would cut an emoji in
        // two. What was just typed or pasted loses its end instead, a whole character at a time.
        const excess = element.limit > 0 ? length - element.limit : 0;
        if (excess > 0)
            remove(Shell.characterStart(text, cursorPosition - excess), cursorPosition);
        element.report("text", text);
    }
    onActiveFocusChanged: element.report("editing", activeFocus)
    onAccepted: frame.goOn(field)
    // Enter held down moves on once, and presses nothing in the field it has moved to.
    Keys.onReturnPressed: event => event.accepted = event.isAutoRepeat
    Keys.onEnterPressed: event => event.accepted = event.isAutoRepeat

    background: FieldFrame { id: frame; focused: field.activeFocus }

    Label {
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: !field.text && !field.preeditText
        text: field.example
        tone: Theme.mutedInk
        size: Theme.action
        lineHeight: 1
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
