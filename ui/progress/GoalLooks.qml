import QtQuick
import Settee

// The weekly goal as a plant that grows, from a Goal_Looks.
Item {
    id: plant

    required property var looks

    // Only the looks that are active are drawn.
    component Stage: Picture {
        property string drawing

        anchors.fill: parent
        sprite: element.active ? drawing : ""
    }

    Stage { element: plant.looks.early; drawing: "goal/sprout" }
    Stage { element: plant.looks.half; drawing: "goal/bud" }
    Stage { element: plant.looks.finished; drawing: "goal/bloom" }
}
