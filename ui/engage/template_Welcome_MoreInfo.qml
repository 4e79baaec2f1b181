import QtQuick
import QtQuick.Layouts
import Settee

ColumnLayout {
    id: page

    required property var view
    readonly property int look: view.pageIndex % 4

    spacing: 0

    Item {
        Layout.fillWidth: true
        implicitHeight: 60

        IconButton {
            id: back

            x: 10
            y: 12
            command: "MoreInfo_Previous"
            symbol: "arrow_back"
            key: "Common_Back"
        }

        // From beside the back button to the margin that the answers keep.
        ProgressNodes {
            anchors {
                left: back.right
                right: parent.right
                verticalCenter: back.verticalCenter
                leftMargin: 10
                rightMargin: Theme.margin
            }
            holder: page.view.nodes
        }
    }

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 8
        hintsMore: true

        SceneBanner {
            sprite: ["scenes/mugs", "scenes/talk", "scenes/hills", "scenes/sofa"][page.look]
            tint: [Theme.blush, Theme.lilac, Theme.sage, Theme.sky][page.look]
        }
        ItemColumn { holder: page.view.questions; spacing: 28 }
    }

    PrimaryButton {
        Layout.margins: Theme.margin
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        key: "Common_Next"
        command: "MoreInfo_Next"
        covered: page.view.blocker.active

        Cover { element: page.view.blocker }
    }

    QuietButton {
        Layout.margins: Theme.margin
        Layout.topMargin: 0
        Layout.bottomMargin: 12
        key: "Common_Skip"
        command: "MoreInfo_Skip"
    }
}
