import QtQuick
import QtQuick.Layouts
import Settee

// A Rating_Icons: the dislike and the like.
Row {
    id: row

    required property var element
    property int size: 64

    Layout.alignment: Qt.AlignHCenter
    spacing: 24

    FeedbackIcon { element: row.element.dislike; size: row.size; positive: false; key: "Play_Dislike" }
    FeedbackIcon { element: row.element.like; size: row.size; key: "Play_Like" }
}
