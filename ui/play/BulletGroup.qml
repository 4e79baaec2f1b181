import QtQuick
import Settee

// A titled list of bullet points. It is hidden while the holder has none.
Card {
    id: group

    required property var holder
    property alias key: title.key

    visible: holder.count > 0
    spacing: 10

    Heading { id: title; size: Theme.h4 }
    ItemColumn { holder: group.holder; spacing: 10 }
}
