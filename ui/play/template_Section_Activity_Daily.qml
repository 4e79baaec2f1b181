import QtQuick
import Settee

// The question of the day. A single card carries the title itself, so the header shows only when it says more.
Column {
    id: section

    required property var view

    spacing: 10

    SectionHeader {
        width: section.width
        view: section.view
        visible: view.activities.count > 1 || view.timeLabel.active || view.refreshLabel.active
    }

    ItemColumn { x: Theme.margin; width: section.width - 2 * x; holder: section.view.activities }
}
