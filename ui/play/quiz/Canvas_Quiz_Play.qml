pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

ScalePlayPage {
    id: page

    readonly property var answer: view.scale

    colors: view.colors
    blocker: view.blocker

    controls: [
        QuizScrollbar {
            element: page.answer.steps
            visible: element.active && !page.answer.isSlider
            heading: page.view.turn
            words: page.view.words
        },
        StepScale {
            Layout.leftMargin: Math.max(0, page.column / 2 - inset)
            Layout.rightMargin: Layout.leftMargin
            element: page.answer.steps
            visible: element.active && page.answer.isSlider
            heading: page.view.turn
            words: page.view.words
        },
        ScaleBoxes { element: page.answer.boxes }
    ]
}
