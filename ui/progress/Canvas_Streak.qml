import QtQuick
import QtQuick.Layouts
import Settee

// In its half form the panel is a card over the screen below; in its full form it is the screen.
Page {
    id: page

    readonly property var panel: view.panel
    readonly property bool half: panel.half

    closeCommand: "Close"
    color: half ? Theme.scrim : Theme.butter
    entrance: half ? 48 : 16
    // Heard as a dialog, as a sheet is.
    Accessible.role: Accessible.Dialog
    Accessible.name: heard
    Accessible.description: told
    // Heard after its name and what the streak means, which a reader reads with the dialog as a text of its
    // own: the days done this week.
    subject: marks.heard !== "" ? marks.heard + "." : ""

    Rectangle {
        id: card

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: page.half ? 8 : 0 }
        height: page.half ? Math.min(body.implicitHeight + 24, parent.height - 16) : parent.height
        radius: page.half ? Theme.cardRadius : 0
        color: Theme.butter

        // First, as in every sheet, for the keyboard and a screen reader; drawn over the rest.
        IconButton {
            anchors { right: parent.right; top: parent.top; margins: 8 }
            z: 1
            visible: page.half
            command: "Close"
            symbol: "close"
            key: "Common_Close"
        }
        Confetti { element: page.panel.celebration.behind }
        ColumnLayout {
            id: body

            anchors { fill: parent; topMargin: 24 }
            spacing: 0

            ScrollColumn {
                Layout.fillWidth: true
                Layout.fillHeight: true
                hintsMore: true
                fadeShade: card.color

                Spare {}
                Halo {
                    id: halo

                    smallest: page.half ? 148 : 132
                    largest: page.half ? 148 : 260

                    Picture {
                        anchors { centerIn: parent; verticalCenterOffset: -halo.size * 0.03 }
                        width: halo.size * 0.86
                        height: width
                        sprite: "scenes/streak"
                        grey: !page.panel.burning
                        opacity: grey ? 0.6 : 1
                    }
                }
                Heading { element: page.panel.headline; size: page.half ? Theme.h2 : Theme.h1; centered: true }
                Label { element: page.panel.description; tone: Theme.plum; centered: true; Layout.topMargin: -8 }
                Card {
                    border.width: 0

                    WeekMarks { id: marks; week: page.panel.week }
                }
                Spare {}
            }
            PrimaryButton {
                visible: !page.half
                key: "Common_Continue"
                command: "Close"
                Layout.margins: Theme.margin
                Layout.topMargin: 0
            }
        }
    }
    Confetti { element: page.panel.celebration.front }
}
