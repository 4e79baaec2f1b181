pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

ScalePlayPage {
    id: page

    component Responder: ColumnLayout {
        id: responder

        required property var name
        required property var element
        property color tone

        visible: element.active
        spacing: 0

        Label {
            Layout.leftMargin: steps.Layout.leftMargin
            element: responder.name
            tone: responder.tone
            size: Theme.small
            font.weight: Font.DemiBold
        }

        StepScale {
            id: steps

            Layout.leftMargin: Math.max(0, page.column / 2 - inset)
            Layout.rightMargin: Layout.leftMargin
            element: responder.element
            tone: responder.tone
            heading: responder.name.active ? responder.name.text : page.view.statement.text
            words: page.view.words
        }
    }

    controls: [
        Responder { name: page.view.firstName; element: page.view.firstScale; tone: Theme.berry },
        Responder { name: page.view.secondName; element: page.view.secondScale; tone: Theme.iris }
    ]
}
