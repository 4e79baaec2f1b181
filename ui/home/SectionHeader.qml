import QtQuick
import QtQuick.Layouts
import Settee

// A section's title, and the days that it has left. It keeps the screen's margins itself.
Item {
    id: header

    required property var view

    Layout.fillWidth: true
    implicitHeight: row.y + row.implicitHeight

    RowLayout {
        id: row

        x: Theme.margin
        y: 8
        width: header.width - 2 * Theme.margin
        spacing: 8

        Heading { element: header.view.name; size: header.width < 360 ? Theme.h4 : Theme.h3 }
        LabelChip { element: header.view.timeLabel }
        LabelChip { element: header.view.refreshLabel }
    }
}
