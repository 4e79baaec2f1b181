import QtQuick
import QtQuick.Layouts
import Settee

ColumnLayout {
    id: question

    required property var view

    spacing: 4

    Heading { element: question.view.question; size: Theme.h2 }
    Caption { element: question.view.hint }
    ItemColumn { holder: question.view.options; spacing: 8; Layout.topMargin: 8 }
}
