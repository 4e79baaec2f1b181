import QtQuick
import Settee

// A Specific_Gradient_Step_Description: its text or its picture. Give it a width; a hidden one keeps its place.
Item {
    id: step

    required property var element
    // Text.AlignLeft, Text.AlignHCenter or Text.AlignRight.
    property int alignment: Text.AlignHCenter
    property int pictureSize: 36

    implicitWidth: element.picture.active ? pictureSize : caption.implicitWidth
    implicitHeight: !element.shown ? 0 : element.picture.active ? pictureSize : caption.implicitHeight

    Caption {
        id: caption

        width: step.width
        element: step.element.caption
        visible: step.element.shown && element.active
        horizontalAlignment: step.alignment
        lineHeight: 1
    }

    Picture {
        x: (step.width - width) * (step.alignment === Text.AlignLeft ? 0 : step.alignment === Text.AlignRight ? 1 : 0.5)
        width: step.pictureSize
        height: step.pictureSize
        element: step.element.picture
        visible: step.element.shown && element.active
    }
}
