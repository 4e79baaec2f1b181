import QtQuick
import QtQuick.Layouts
import Settee

// The head of an activity's screen: its drawing on a tint that curves down from the top edge.
// It spans the screen's width, from inside a column with the usual margins.
Item {
    id: hero

    property color color: Theme.blush
    property alias sprite: drawing.sprite
    property alias drawingScale: drawing.scale
    // A picture for the tint, behind the drawing.
    property string backgroundSprite

    Layout.fillWidth: true

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 1.7 * (hero.width + 2 * Theme.margin)
        height: width
        radius: width / 2
        color: hero.color
    }

    Picture {
        anchors { fill: parent; leftMargin: -Theme.margin; rightMargin: -Theme.margin }
        visible: sprite !== ""
        sprite: hero.backgroundSprite
    }

    Picture {
        id: drawing

        anchors { fill: parent; topMargin: hero.height * 0.2; bottomMargin: hero.height * 0.14 }
        anchors { leftMargin: 24; rightMargin: 24 }
    }
}
