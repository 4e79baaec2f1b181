import QtQuick
import QtQuick.Layouts
import Settee

ColumnLayout {
    id: question

    required property var view

    spacing: 12

    Heading { element: question.view.question; size: Theme.h2 }
    Dropdown { element: question.view.choice; label: question.view.question.text }
}
