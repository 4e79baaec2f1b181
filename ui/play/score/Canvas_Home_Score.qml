pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

HomeTab {
    id: tab

    title: Loc.text("Home_Tab_Score")

    readonly property var blocks: ({
        "Header": header,
        "Personalize": couple,
        "Score-Empty": invitation,
        "Score-Overview": overview,
        "Button": button,
        "Stat": stats,
        "Achievement": achievements,
        "Score-History": history
    })

    component Title: Heading { size: Theme.h3 }

    // A holder's items in columns of one width, and in rows as high as their highest item.
    component Tiles: GridLayout {
        id: tiles

        required property var holder

        rowSpacing: 12
        columnSpacing: 12
        Layout.fillWidth: false

        Repeater {
            model: tiles.holder.items

            ItemSlot {
                Layout.preferredWidth: (tab.width - 2 * Theme.margin + 12) / tiles.columns - 12
                Layout.fillHeight: true
            }
        }
    }

    Repeater {
        model: tab.view.blocks.items

        SeenBlock {
            id: block

            required property var view

            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            element: view

            Repeater {
                model: block.element.active ? 1 : 0
                delegate: tab.blocks[block.element.name]
            }
        }
    }

    Component {
        id: header

        HomeHeader {
            Layout.leftMargin: 0
            Layout.rightMargin: 0
            view: tab.view
            intro: Loc.text("Home_Score_Header")
            title: Loc.text("Home_Tab_Score")
        }
    }

    Component {
        id: couple

        RowLayout {
            spacing: 14

            Rectangle {
                implicitWidth: 56
                implicitHeight: 56
                radius: 28
                color: Theme.blush

                Picture { anchors { fill: parent; margins: 4 } sprite: "scenes/sofa" }
            }

            ColumnLayout {
                spacing: 2

                Heading { element: tab.view.names; size: Theme.h3 }
                Caption { element: tab.view.since }
            }
        }
    }

    Component {
        id: invitation

        Card {
            color: Theme.lilac
            padding: Theme.margin

            // Smaller on a short phone, so that the button to start stays in view.
            Picture {
                Layout.alignment: Qt.AlignHCenter
                implicitHeight: tab.height > 700 ? 110 : 64
                implicitWidth: implicitHeight * 16 / 11
                sprite: "scenes/check_in"
            }
            Title { Layout.topMargin: 4; key: "Home_Score_Empty_Header"; centered: true }
            Label { key: "Home_Score_Empty_Description"; size: Theme.small; centered: true }
        }
    }

    Component {
        id: overview

        Card {
            spacing: 4

            Title { key: "Home_Score_Overview_Header" }
            Caption { element: tab.view.overview }
            ScoreGraph { element: tab.view.graph }
        }
    }

    Component {
        id: button

        ColumnLayout {
            spacing: 8

            PrimaryButton {
                id: play

                key: "Home_Score_Play"
                command: "Score_Play"
                target: tab.view
                covered: tab.view.button.blocker.active

                Tap {
                    anchors.fill: parent
                    element: tab.view.button.blocker
                    radius: play.radius
                    command: "Score_Play_Blocked"
                    target: tab.view
                    text: tab.view.button.waiting.text
                }
            }

            Caption { element: tab.view.button.waiting; centered: true }
        }
    }

    Component {
        id: stats

        Part {
            Title { Layout.topMargin: 8; key: "Home_Score_Stat_Header" }
            Tiles { holder: tab.view.stats; columns: 2 }
        }
    }

    Component {
        id: achievements

        Part {
            spacing: 4

            RowLayout {
                Title { key: "Home_Score_Achievement_Header" }

                QuietButton {
                    Layout.fillWidth: false
                    Layout.rightMargin: -horizontalPadding
                    horizontalPadding: 12
                    key: "Home_Score_Achievement_View_All"
                    textColor: Theme.berry
                    command: "Achievement_View_All"
                    target: tab.view
                }
            }

            Tiles { holder: tab.view.achievements; columns: 3 }
        }
    }

    Component {
        id: history

        Part {
            Title { Layout.topMargin: 8; key: "Home_Score_History_Header" }
            ItemColumn { holder: tab.view.history; spacing: 8 }
        }
    }
}
