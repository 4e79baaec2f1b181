import QtQuick
import QtQuick.Layouts
import Settee

// The line above a card. It keeps its height, also when empty, so that the card never changes size.
Label {
    property bool roomy: true

    Layout.preferredHeight: roomy ? 64 : 44
    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin
    Layout.bottomMargin: 4
    size: Theme.action
    font.weight: Font.DemiBold
    lineHeight: 1
    centered: true
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.tiny
}
