import QtQuick
import Settee

// The room that a Specific_Inputfield_Raise makes for the soft keyboard: as the last row of a column,
// it pushes the others up. Meanwhile a tap beside the field only puts the keyboard away.
Item {
    id: room

    required property var element

    implicitHeight: element.lift
    visible: implicitHeight > 0

    Behavior on implicitHeight { NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutCubic } }

    MouseArea {
        id: blocker

        parent: room.Window.contentItem
        anchors.fill: parent
        visible: room.visible && room.element.blocker.active
        onPressed: mouse => {
            const field = room.Window.activeFocusItem;
            mouse.accepted = field !== null && !field.contains(blocker.mapToItem(field, mouse.x, mouse.y));
            if (mouse.accepted)
                field.focus = false;
        }
    }
}
