import QtQuick
import QtQuick.Layouts
import Settee

// One option of a list to choose from. A mark, not only the tint, shows that it is chosen.
Tap {
    id: row

    property string detail
    property bool chosen: false
    // Several may be chosen at once.
    property bool multiple: false
    // Where the order of the picks counts, this one's place among them, from 1, and how many there
    // are; a rank of 0 shows none.
    property int rank: 0
    property int picks: 0
    // Heard when a press leaves the option unchosen, as where the question takes no more picks: the
    // row shows nothing new then, so a reader would hear only that it is still not chosen.
    property string refusal
    property bool refused: false

    horizontalPadding: 16
    verticalPadding: detail ? 10 : 16
    checkable: true
    exclusive: !multiple
    on: chosen
    heardAs: multiple ? Accessible.CheckBox : Accessible.RadioButton
    Accessible.name: text + (rank > 0 ? ", " + Loc.format("Achievement-Detail_Value", rank, Math.max(rank, picks)) : "")
    // A detail that only says the name again, as English's English name, is not heard twice.
    Accessible.description: refused ? refusal : detail !== text ? detail : ""
    onClicked: if (!chosen && refusal !== "") answer.restart()
    onChosenChanged: refused = false
    onActiveFocusChanged: refused = false

    // The rules have answered the press once the values it changed have come back.
    Timer {
        id: answer

        interval: 0
        onTriggered: {
            // Told again each time, as a reader says a description only as it changes.
            row.refused = false;
            row.refused = !row.chosen;
        }
    }

    background: Rectangle {
        radius: row.radius
        color: row.chosen ? Theme.blush : row.down ? Theme.sand : Theme.card
        border.color: row.chosen ? Theme.berry : Theme.hairline
        border.width: row.chosen ? 2 : 1
    }
    contentItem: RowLayout {
        spacing: 12

        ColumnLayout {
            spacing: 0

            Label { text: row.text; font.weight: Font.Medium; lineHeight: 1; Accessible.ignored: true }
            Caption { text: row.detail; visible: text !== ""; lineHeight: 1; Accessible.ignored: true }
        }

        Icon {
            visible: !ranked.visible
            symbol: row.multiple ? (row.chosen ? "check_box" : "check_box_outline_blank")
                                 : (row.chosen ? "check_circle" : "radio_button_unchecked")
            color: row.chosen ? Theme.berry : Theme.mutedInk
        }

        // The filled box, with the place in it.
        Item {
            id: ranked

            implicitWidth: 24
            implicitHeight: 24
            visible: row.chosen && row.rank > 0

            Rectangle {
                anchors { fill: parent; margins: 2 }
                radius: 3
                color: Theme.berry

                Label {
                    anchors.centerIn: parent
                    text: row.rank
                    tone: Theme.paper
                    size: Theme.small
                    font.weight: Font.Bold
                    lineHeight: 1
                    Accessible.ignored: true
                }
            }
        }
    }
}
