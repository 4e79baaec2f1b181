import QtQuick
import Settee

// A titled row of tiles.
Column {
    id: section

    required property var view

    spacing: 10

    SectionHeader { width: section.width; view: section.view }

    Carousel {
        width: section.width
        element: section.view.carousel
        holder: section.view.activities
    }
}
