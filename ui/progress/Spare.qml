import QtQuick
import QtQuick.Layouts

// Takes what height the other rows leave. One above and one below centre a column.
Item {
    Layout.fillHeight: true
    Layout.topMargin: -16
    implicitHeight: 1
}
