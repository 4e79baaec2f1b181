import QtQuick
import QtQuick.Layouts

// A column of controls that is shown, hidden and faded with an element.
ColumnLayout {
    property var element: null

    Layout.fillHeight: false
    visible: !element || element.active
    opacity: element ? element.opacity : 1
    spacing: 12
}
