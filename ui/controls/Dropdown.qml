pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Settee

// A choice among the options of a Dropdown element. By keyboard it works as a desktop's: Space or
// Enter opens the list, the arrows move in it, Enter chooses and Escape closes it without choosing.
T.ComboBox {
    id: box

    required property var element
    // Its question, which names it for a reader; the choice shown is heard with it.
    property string label
    // Enter opens the list as it is let go, or the same key would choose at once in the list it opened.
    // Held down, it opens the list once, as it is let go at last: its repeats do nothing.
    property bool opening: false
    // A Specific_Dropdown, which sizes the list.
    property var aid: null
    property real listWidth: Math.max(width, aid ? aid.listWidth : 0)
    property real listHeight: aid && aid.listHeight > 0 ? aid.listHeight : 7 * 48
    // A row was chosen as the list closes: the box then has the focus, as after a choice by keyboard.
    property bool chosen: false
    // The choice that the arrows made while the list was closed, which a reader says of the box in focus:
    // it says nothing of a combo box's own new text. Gone as the focus leaves, so that it is not heard twice.
    property string toldChoice
    // The rows are built as the list first opens, and stay while the box does. A reader on a row as the list
    // closes follows the focus back to the box from there; from a row that had gone it would come back to the
    // page afresh, and say the page's name again.
    property bool listBuilt: false

    function reportWidth() {
        if (longest.text)
            aid.report("width", longest.advanceWidth + leftPadding + rightPadding);
    }

    Layout.fillWidth: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(52, implicitContentHeight + 16)
    leftPadding: 16
    rightPadding: 44
    visible: element.active
    model: element.options
    displayText: element.options[element.value] ?? ""
    Accessible.name: label
    Accessible.description: toldChoice
    Accessible.onPressAction: if (!popup.visible && visible && enabled) popup.open()
    Keys.onPressed: event => {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !popup.visible) {
            // A key that was already down as the focus came here opens nothing.
            if (!event.isAutoRepeat)
                opening = true;
            event.accepted = true;
        }
    }
    Keys.onReleased: event => {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && opening) {
            event.accepted = true;
            if (event.isAutoRepeat)
                return;
            opening = false;
            popup.open();
        }
    }
    onActivated: row => {
        if (popup.visible)
            chosen = true;
        else
            toldChoice = element.options[row] ?? "";
        element.report("value", row);
    }
    onActiveFocusChanged: if (!activeFocus) toldChoice = ""

    // A new list of options resets the row, so a plain binding would not hold.
    Binding on currentIndex { value: box.count > 0 ? box.element.value : -1; delayed: true }
    onModelChanged: currentIndex = element.value

    TextMetrics {
        id: longest

        text: box.aid ? box.aid.longest : ""
        font.family: Theme.sans
        font.pixelSize: Theme.body
        onAdvanceWidthChanged: box.reportWidth()
        Component.onCompleted: box.reportWidth()
    }

    background: FieldFrame { focused: box.visualFocus || box.down }
    indicator: Icon {
        x: box.width - width - 12
        y: (box.height - height) / 2
        symbol: "expand_more"
        color: Theme.mutedInk
    }
    contentItem: Label {
        text: box.displayText
        lineHeight: 1
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    delegate: T.ItemDelegate {
        id: row

        required property string modelData
        required property int index

        width: list.width
        implicitHeight: Math.max(48, implicitContentHeight + 16)
        horizontalPadding: 12
        text: modelData
        hoverEnabled: true
        highlighted: box.highlightedIndex === index
        // The keyboard stays with the box; the row the arrows reach is heard as focused and selected.
        Accessible.selectable: true
        Accessible.selected: highlighted
        Accessible.focused: highlighted
        Accessible.onPressAction: clicked()
        background: Rectangle {
            radius: Theme.fieldRadius - 4
            color: row.highlighted ? Theme.blush : "transparent"
        }
        contentItem: Label {
            text: row.text
            font.weight: row.index === box.element.value ? Font.DemiBold : Font.Normal
            lineHeight: 1
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }

    popup: T.Popup {
        y: box.height + 4
        width: Math.min(box.listWidth, box.Window.width - 2 * margins)
        height: Math.min(list.contentHeight + 2 * padding, box.listHeight)
        margins: 8
        padding: 4
        background: FieldFrame {}
        onAboutToShow: box.listBuilt = true
        onOpened: box.toldChoice = ""
        // Closed, it hands the reader back to the box, which kept the keyboard or, after a row was
        // chosen by pointer, takes it; what the pointer touched outside keeps it.
        onClosed: {
            if (box.chosen && !box.activeFocus && box.visible)
                box.forceActiveFocus();
            box.chosen = false;
            if (box.activeFocus)
                Shell.hearFocus(box);
        }
        contentItem: ListView {
            id: list

            model: box.listBuilt ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Accessible.role: Accessible.List
            Accessible.name: box.label
            // The rows stay as the list closes, and the one that the choice makes current is not heard there.
            onCurrentItemChanged: if (currentItem && box.popup.visible) Shell.hearFocus(currentItem)
        }
    }
}
