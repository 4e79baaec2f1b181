import QtQuick
import Settee

// A Specific_Bullet_Point.
Label {
    required property var view

    element: view.description
    leftPadding: 20

    Rectangle {
        x: 3
        y: 7
        width: 7
        height: 7
        radius: 4
        color: Theme.berry
    }
}
