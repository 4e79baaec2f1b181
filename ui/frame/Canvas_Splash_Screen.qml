import QtQuick
import Settee

Page {
    id: page

    // How far a logo has come, from 0 before its fall to 1 after it.
    function landed(logo) {
        return logo.state === "Fall" ? 1 - Math.pow(1 - logo.progress, 3) : 0;
    }

    color: Theme.blush
    entrance: 0
    plain: true

    Picture {
        id: sofa

        anchors { centerIn: parent; verticalCenterOffset: -40 - 36 * (1 - opacity) }
        width: 240
        height: 180
        sprite: "scenes/sofa"
        opacity: page.landed(page.view.sofa)
    }

    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; top: sofa.bottom; topMargin: 16 * opacity }
        text: "Settee"
        size: Theme.display
        opacity: page.landed(page.view.name)
    }
}
