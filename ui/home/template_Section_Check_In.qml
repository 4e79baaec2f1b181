import QtQuick
import QtQuick.Layouts
import Settee

Item {
    id: section

    required property var view

    implicitHeight: prompt.implicitHeight

    SectionPrompt {
        id: prompt

        width: section.width
        view: section.view
        sprite: "scenes/mugs"
        color: Theme.butter
        description: Loc.text("Section_Check In_Description")

        // The thanks take the place of the thumbs, so that the page does not jump.
        Item {
            Layout.fillWidth: true
            implicitHeight: answers.implicitHeight

            Row {
                id: answers

                anchors.centerIn: parent
                visible: section.view.answers.active
                spacing: 20

                FeedbackIcon {
                    element: section.view.negative
                    key: "Section_Check In_Negative"
                    positive: false
                    size: 56
                    color: Theme.card
                }
                FeedbackIcon { element: section.view.positive; key: "Section_Check In_Positive"; size: 56; color: Theme.card }
            }

            Heading {
                anchors.centerIn: parent
                width: parent.width
                visible: !section.view.answers.active
                key: "Section_Check In_Thanks"
                size: Theme.h4
                centered: true
            }
        }
    }

    Confetti { element: section.view.negativeConfetti }
    Confetti { element: section.view.positiveConfetti }
}
