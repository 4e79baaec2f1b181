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
        Layout.topMargin: 8
        holder: question.view.options
        spacing: 8
        Accessible.role: Accessible.Grouping
        Accessible.name: question.view.question.text
    }
}
