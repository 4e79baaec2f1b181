import QtQuick
import QtQuick.Layouts
import Settee

// The inputs for the two partners' names.
Part {
    id: fields

    required property var first
    required property var second

    spacing: 4

    // Each label names its field, and is heard only as that name.
    Caption { id: firstLabel; key: "Name_First"; font.weight: Font.Medium; Accessible.ignored: true }
    TextLine { element: fields.first.input; Accessible.name: firstLabel.text }
    Caption { id: secondLabel; key: "Name_Second"; font.weight: Font.Medium; Layout.topMargin: 8; Accessible.ignored: true }
    TextLine { element: fields.second.input; Accessible.name: secondLabel.text }
}
