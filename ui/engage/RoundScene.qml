import QtQuick
import QtQuick.Layouts
import Settee

// A drawing on a tinted disc, at the head of a prompt.
Rectangle {
    property alias sprite: picture.sprite

    Layout.alignment: Qt.AlignHCenter
    implicitWidth: Window.height < 700 ? 112 : 156
    implicitHeight: implicitWidth
    radius: width / 2
    color: Theme.butter

    Picture {
        id: picture

        anchors.fill: parent
    }
}
