import QtQuick
import QtQuick.Layouts
import Settee

// A title and an amount over a bar.
ColumnLayout {
    id: titled

    property alias title: title.text
    property alias amount: amount.text
    property alias element: bar.element
    property alias tone: bar.tone
    property alias overlay: bar.data
    // Inside a control that is named and described by them: the title and the amount are heard there.
    property bool told: false

    Layout.fillHeight: false
    spacing: 10

    RowLayout {
        spacing: 8

        Label { id: title; font.weight: Font.DemiBold; lineHeight: 1; Accessible.ignored: titled.told }
        Caption {
            id: amount

            Layout.fillWidth: false
            Layout.alignment: Qt.AlignBottom
            lineHeight: 1
            Accessible.ignored: titled.told
        }
    }
    Bar { id: bar; implicitHeight: 12; Accessible.name: titled.title }
}
