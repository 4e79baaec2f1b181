import QtQuick
import Settee

Column {
    id: section

    required property var view

    spacing: 10
    bottomPadding: 4

    SectionHeader { width: section.width; view: section.view }

    TileGrid {
        x: Theme.margin
        width: section.width - 2 * Theme.margin
        holder: section.view.tiles
    }
}
