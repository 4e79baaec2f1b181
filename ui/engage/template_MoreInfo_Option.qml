import QtQuick
import Settee

ChoiceRow {
    required property var view

    verticalPadding: 12
    command: "Switch_Active"
    text: view.description.text
    chosen: view.selected
    multiple: view.multiple
    rank: view.rank
    picks: view.picks
    // From the column of options that holds this one's slot.
    refusal: parent?.parent?.refusal ?? ""
}
