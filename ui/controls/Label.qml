import QtQuick
import QtQuick.Layouts
import Settee

// A text: that of a Text element, of a key in the current language, or one set directly.
// It is always plain, since names and remote texts are data.
Text {
    property var element: null
    property string key
    // The colour, unless the element has one.
    property color tone: Theme.ink
    property int size: Theme.body
    property bool centered: false

    Layout.fillWidth: true
    text: element ? element.text : Loc.text(key)
    visible: !element || element.active
    opacity: element ? element.opacity : 1
    color: Theme.tint(element, tone)
    font.family: Theme.sans
    font.pixelSize: size
    lineHeight: 1.15
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
