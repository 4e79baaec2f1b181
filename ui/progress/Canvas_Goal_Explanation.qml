import QtQuick
import QtQuick.Layouts
import Settee

Sheet {
    component Step: RowLayout {
        property alias sprite: picture.sprite
        property alias key: label.key

        Layout.fillHeight: false
        spacing: 12

        Picture { id: picture; implicitWidth: 48; implicitHeight: 48 }
        Label { id: label; size: Theme.small }
    }

    color: Theme.sage
    escapeCommand: "Continue"
    actions: PrimaryButton { key: "Common_Continue"; command: "Continue" }

    Spare {}
    Halo {
        id: halo

        smallest: 96
        largest: 240

        Picture { anchors.centerIn: parent; width: halo.size * 0.86; height: width; sprite: "activities/goal" }
    }
    Heading { key: "Goal-Explanation_Title"; centered: true }
    Label { key: "Goal-Explanation_Description"; tone: Theme.plum; centered: true; Layout.topMargin: -8 }
    Card {
        border.width: 0

        Step { sprite: "goal/sprout"; key: "Goal-Explanation_Step_1" }
        Step { sprite: "goal/bud"; key: "Goal-Explanation_Step_2" }
        Step { sprite: "goal/bloom"; key: "Goal-Explanation_Step_3" }
    }
    Spare {}
}
