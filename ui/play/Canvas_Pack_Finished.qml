import QtQuick
import QtQuick.Layouts
import Settee

Page {
    id: page

    readonly property bool writing: view.freeform.active
    readonly property bool roomy: height > 700
    readonly property real arrival: 1 - Math.pow(1 - view.animation.progress, 3)

    closeCommand: "Close"
    // While a few words are asked for, only the close button's variant has a way out.
    escapeCommand: !writing || view.closeVariant.active ? closeCommand : ""

    Item {
        anchors.fill: parent
        opacity: page.view.content.opacity

        ScrollColumn {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: actions.top }
            hintsMore: true

            PlayHero {
                implicitHeight: Math.round(page.height * (page.writing ? 0.24 : page.roomy ? 0.46 : 0.38))
                color: page.view.colors.color
                sprite: "scenes/finished"
                drawingScale: 0.6 + 0.4 * page.arrival

                Item {
                    x: -Theme.margin
                    width: page.width
                    height: page.height

                    Confetti { element: page.view.behind }
                }

                Tap {
                    anchors.centerIn: parent
                    width: parent.width / 2
                    height: parent.height / 2
                    command: "Generate_Shape"
                    key: "Pack-Finished_Confetti"
                }
            }

            Part {
                Layout.topMargin: page.roomy ? 20 : 0
                element: page.view.rating
                spacing: page.roomy ? 20 : 12

                Heading { element: page.view.greeting; size: page.roomy ? Theme.display : Theme.h2; centered: true }
                Label { element: page.view.rating; tone: Theme.mutedInk; size: Theme.action; centered: true }
                RatingIcons { Layout.topMargin: 4; element: page.view.icons; size: page.roomy ? 80 : 64 }
            }

            Part {
                element: page.view.freeform

                Heading { element: page.view.freeform; size: page.roomy ? Theme.h2 : Theme.h3; centered: true }
                TextBox {
                    implicitHeight: page.roomy ? 200 : 120
                    element: page.view.message
                    fader: page.view.fader
                    placeholder: Loc.text("Pack-Finished_Freeform_Placeholder")
                }
            }
        }

        ColumnLayout {
            id: actions

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: 4

            PrimaryButton {
                visible: page.writing
                command: "Feedback_Freeform_Submit"
                key: "Pack-Finished_Freeform_Submit"
            }
            QuietButton { visible: page.writing; command: "Feedback_Freeform_Skip"; key: "Common_Skip" }
            QuietButton {
                visible: !page.writing && !page.view.closeVariant.active
                command: page.closeCommand
                key: "Pack-Finished_Not_Now"
            }
            KeyboardLift { element: page.view.lifter }
        }

        IconButton {
            anchors { right: parent.right; top: parent.top; rightMargin: 10; topMargin: 12 }
            visible: page.view.closeVariant.active
            command: page.closeCommand
            symbol: "close"
            key: "Common_Close"
            textColor: page.view.colors.ink
        }

        Confetti { element: page.view.front }
    }
}
