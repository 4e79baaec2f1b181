import QtQuick
import QtQuick.Layouts
import Settee

Page {
    id: page

    closeCommand: "Close"

    ScrollColumn {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: start.top; bottomMargin: 12 }
        element: page.view.scroll
        spacing: 12
        hintsMore: true

        PlayHero {
            implicitHeight: Math.round(page.height * 0.33)
            color: page.view.colors.color
            sprite: page.view.illustration.sprite
            backgroundSprite: page.view.background.active ? page.view.background.sprite : ""
        }

        Heading { Layout.topMargin: 8; element: page.view.name; centered: true }
        Label { element: page.view.description; tone: Theme.mutedInk; centered: true }

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 4
            implicitWidth: duration.implicitWidth + 52
            implicitHeight: 32
            visible: page.view.timer.active
            radius: height / 2
            color: Theme.sand

            Icon { x: 12; y: 7; symbol: "schedule"; size: 18 }
            Label {
                id: duration

                x: 36
                anchors.verticalCenter: parent.verticalCenter
                element: page.view.timer
                size: Theme.small
                lineHeight: 1
            }
        }

        BulletGroup { holder: page.view.howToPlay; key: "Pack-Introduction_HowToPlay" }
        BulletGroup { holder: page.view.whatYouNeed; key: "Pack-Introduction_WhatYouNeed" }
        BulletGroup { holder: page.view.howItWorks; key: "Pack-Introduction_HowItWorks" }
        Caption { element: page.view.tailing; centered: true }
    }

    // Filled, so that it stays legible over whatever scrolls below it.
    IconButton {
        anchors { right: parent.right; top: parent.top; rightMargin: 10; topMargin: 12 }
        command: page.closeCommand
        symbol: "close"
        key: "Common_Close"
        color: page.view.colors.color
        textColor: page.view.colors.ink
    }

    PrimaryButton {
        id: start

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        command: "Start"
        key: "Common_Start"
    }
}
