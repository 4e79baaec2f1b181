import QtQuick
import QtQuick.Layouts
import Settee

Sheet {
    id: sheet

    actions: PrimaryButton { label: sheet.view.update; command: "App_Update" }

    Item { Layout.fillHeight: true }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: Math.min(280, sheet.height * 0.36)
        implicitHeight: implicitWidth
        radius: width / 2
        color: Theme.lilac

        Picture {
            anchors { fill: parent; margins: 16 }
            element: sheet.view.illustration.picture
        }
    }

    Heading { Layout.topMargin: 16; element: sheet.view.header; centered: true }
    Label { element: sheet.view.description; tone: Theme.mutedInk; centered: true }
    Item { Layout.fillHeight: true }
}
