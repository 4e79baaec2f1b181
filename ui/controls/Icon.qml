import QtQuick
import Settee

// One of the Material icons, by name.
Item {
    id: icon

    property string symbol
    property int size: 24
    property color color: Theme.ink

    implicitWidth: size
    implicitHeight: size

    Text {
        anchors.centerIn: parent
        text: icon.symbol
        color: icon.color
        font.family: Theme.icons
        font.pixelSize: icon.size
        textFormat: Text.PlainText
        Accessible.ignored: true
    }
}
