import QtQuick
import QtQuick.Layouts
import Settee

// The foot of a play screen: back to the card before, and on to the next. It keeps its height
// while either is hidden, so that nothing above it jumps.
Item {
    id: buttons

    // The elements that show and hide the two buttons, and the Text element of the caption.
    required property var previous
    required property var next
    required property var label
    // An element that makes Next unavailable while it is active.
    property var blocker: null
    // The controller's Play_Colors; without them the buttons are drawn in ink.
    property var colors: null
    readonly property color tone: colors ? colors.ink : Theme.ink
    // For the page's Left and Right.
    readonly property alias backButton: back
    readonly property alias nextButton: forward

    Layout.fillWidth: true
    implicitHeight: Theme.buttonHeight

    IconButton {
        id: back

        visible: buttons.previous.active
        size: Theme.buttonHeight
        outlined: true
        command: "Card_Previous"
        symbol: "arrow_back"
        key: "Common_Back"
        textColor: buttons.tone
        // On the first card, where it goes, the focus moves on to Next.
        followedBy: forward
    }

    PrimaryButton {
        id: forward

        x: buttons.previous.active ? back.width + 12 : 0
        width: buttons.width - x
        visible: buttons.next.active
        command: "Card_Next"
        label: buttons.label
        color: buttons.tone
        textColor: buttons.colors ? buttons.colors.onInk : Theme.card
        covered: buttons.blocker !== null && buttons.blocker.active
    }

    Cover {
        anchors.fill: forward
        element: buttons.blocker ?? ({ active: false })
    }
}
