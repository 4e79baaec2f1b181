import QtQuick
import Settee

Sheet {
    id: sheet

    closeCommand: "Close"
    actions: PrimaryButton { label: sheet.view.save; command: "Save" }

    Heading { element: sheet.view.header }
    Label { element: sheet.view.description; tone: Theme.mutedInk }
    ItemColumn { holder: sheet.view.rows; spacing: 8 }
}
