import QtQuick

// Lies over a control and swallows its taps while the element is active. Give the control
// `focusPolicy: Qt.NoFocus` meanwhile, or the keyboard gets past the cover; PrimaryButton's
// `resting` does that.
MouseArea {
    required property var element

    anchors.fill: parent
    z: 2
    visible: element.active
}
