import QtQuick
import Settee

Item {
    id: section

    required property var view

    implicitHeight: cards.implicitHeight

    ItemColumn { id: cards; x: Theme.margin; width: section.width - 2 * x; holder: section.view.activities }
}
