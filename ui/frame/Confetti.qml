import QtQuick
import Settee

// The shapes of a Specific_UI_Shape_Generator, over the whole of its parent. It takes no input,
// and costs nothing while there are none.
ShapeField {
    required property var element

    anchors.fill: parent
    shapes: element.shapes
    visible: !empty
}
