import QtQuick
import Settee

// A Specific_Individual_Node_Progression_Bar.
Rectangle {
    required property var view

    implicitWidth: 32
    implicitHeight: 6
    radius: height / 2
    color: view.isOn ? Theme.berry : Theme.track

    Behavior on color { ColorAnimation { duration: Theme.gentle } }
}
