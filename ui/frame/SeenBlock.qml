import QtQuick
import QtQuick.Layouts

// The column of a Specific_Progression_Object, placed so that the rules can tell when it is in sight.
ColumnLayout {
    id: block

    required property var element

    Layout.fillHeight: false
    visible: element.active
    spacing: 12
    Component.onCompleted: element.attach(block)
}
