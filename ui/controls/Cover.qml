import QtQuick

// Lies over a control and swallows its taps while the element is active. Set the control's `covered`
// meanwhile, or the keys and a screen reader get past the cover.
MouseArea {
    required property var element

    anchors.fill: parent
    z: 2
    visible: element.active
}
