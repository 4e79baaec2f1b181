import QtQuick
import Settee

ChoiceRow {
    required property var view

    command: "Selected"
    text: view.nativeName.text
    detail: view.englishName.text
    chosen: view.selected
}
