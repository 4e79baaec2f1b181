import QtQuick
import QtQuick.Layouts
import Settee

// The screen of a Result_Screen: a drawing with the loading bar, then the scrolling result over its actions.
Page {
    id: page

    property string loadingKey
    property string loadingSprite
    property color loadingTint: Theme.lilac
    property alias rows: result.rows
    // Stands under the main button.
    property alias secondAction: actions.data

    closeCommand: "Close"

    Part {
        anchors.centerIn: parent
        width: Math.min(280, parent.width - 2 * Theme.margin)
        element: page.view.loading
        spacing: 28

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Math.min(240, page.height * 0.34)
            implicitHeight: implicitWidth
            radius: width / 2
            color: page.loadingTint

            Picture {
                anchors { fill: parent; margins: 28 }
                sprite: page.loadingSprite
            }
        }

        Heading { key: page.loadingKey; size: Theme.h2; centered: true }
        Bar { Layout.margins: 24; Layout.topMargin: 0; element: page.view.loading; tone: Theme.berry }
    }

    IconButton {
        id: close

        anchors { right: parent.right; top: parent.top; rightMargin: 10; topMargin: 14 }
        command: "Close"
        symbol: "close"
        key: "Common_Close"
    }

    ScrollColumn {
        id: result

        anchors { left: parent.left; right: parent.right; top: close.bottom; bottom: actions.top; bottomMargin: 12 }
        element: page.view.result
        visible: element.active
        hintsMore: true
        // The result takes the place of the loading, and is heard as it appears.
        onVisibleChanged: if (visible && page.shown) page.arrive()
        fadeShade: page.color
    }

    ColumnLayout {
        id: actions

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        anchors.bottomMargin: page.height > 660 && actions.children.length === 1 ? 32 : 12
        visible: result.visible
        spacing: 4

        PrimaryButton { key: "Common_Continue"; command: "Close" }
    }
}
