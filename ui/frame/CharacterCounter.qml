import QtQuick
import Settee

// A Specific_Inputfield_Character_Counter_Misc. Put it inside its TextLine or TextBox: it sits on
// the field's lower edge, so nothing moves when it appears.
Rectangle {
    id: counter

    required property var element

    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.bottom }
    width: Math.max(28, number.implicitWidth + 14)
    height: 20
    visible: element.remaining.active
    radius: height / 2
    color: element.remaining.text === "0" ? Theme.blush : Theme.butter

    Label {
        id: number

        anchors.centerIn: parent
        element: counter.element.remaining
        size: Theme.tiny
        font.weight: Font.DemiBold
        lineHeight: 1
    }
}
