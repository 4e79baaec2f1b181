import QtQuick
import QtQuick.Layouts
import Settee

// The head of a play screen: the way out, and how far the couple has come. It spans the screen's width.
Item {
    id: top

    // The controller's Progression_Bar; without one there is only the close button.
    property var bar: null
    // The controller's Play_Colors; without them it is drawn in ink.
    property var colors: null
    property string closeCommand: "Close"
    readonly property color tone: colors ? colors.ink : Theme.ink

    Layout.fillWidth: true
    implicitHeight: 60

    IconButton {
        id: close

        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 10; bottomMargin: 2 }
        command: top.closeCommand
        symbol: "close"
        key: "Common_Close"
        textColor: top.tone
    }

    Bar {
        anchors { left: close.right; right: parent.right; verticalCenter: close.verticalCenter }
        anchors { leftMargin: 10; rightMargin: Theme.margin }
        height: 6
        visible: top.bar !== null
        element: top.bar
        tone: top.tone
        Accessible.name: Loc.text("Play_Progress")
        color: top.colors ? Qt.alpha(top.colors.barBackground, top.colors.barBackground.a / 4) : Theme.track
    }
}
