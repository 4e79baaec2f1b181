import QtQuick
import QtQuick.Layouts
import Settee

ResultPage {
    id: page

    readonly property bool roomy: height > 660

    loadingKey: "Quiz-Finished_Loading"
    // Heard with the result's heading: whose it is, and what it says.
    subject: view.result.active ? [view.whose.text, view.description.text].filter(text => text !== "").join(". ") : ""
    loadingSprite: view.illustration.sprite
    loadingTint: view.colors.color
    secondAction: QuietButton { label: page.view.retake; command: "Retake" }

    rows: [
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: page.roomy ? 200 : 120
            radius: Theme.cardRadius
            color: page.view.colors.color

            Picture {
                anchors { fill: parent; margins: page.roomy ? 20 : 12 }
                element: page.view.illustration
            }
        },
        Label {
            Layout.topMargin: page.roomy ? 8 : 0
            element: page.view.whose
            tone: Theme.berry
            size: Theme.small
            font.weight: Font.DemiBold
        },
        Heading { Layout.topMargin: -12; element: page.view.header; size: page.roomy ? Theme.display : Theme.h2 },
        Label { Layout.topMargin: -4; element: page.view.description; lineHeight: 1.25 }
    ]
}
