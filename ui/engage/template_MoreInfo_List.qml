import QtQuick
import QtQuick.Layouts
import Settee

ColumnLayout {
    id: question

    required property var view

    spacing: 4

    Heading { element: question.view.question; size: Theme.h2 }
    Caption { element: question.view.hint }
    // The options are heard as a group named by their question, so that each "Yes" says what it answers.
    ItemColumn {
        // What a reader hears as an option is refused: the hint, which says how many may be chosen.
        readonly property string refusal: question.view.hint.active ? question.view.hint.text : ""

        Layout.topMargin: 8
        holder: question.view.options
        spacing: 8
        Accessible.role: Accessible.Grouping
        Accessible.name: question.view.question.text
    }
}
