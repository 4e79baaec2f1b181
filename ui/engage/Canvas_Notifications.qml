import QtQuick
import Settee

Sheet {
    id: sheet

    closeCommand: "Close"
    spacing: 12
    actions: PrimaryButton { key: "Common_Save"; command: "Save" }

    // On a short screen it would shrink as a row opens, and move the switch from under the finger.
    SceneBanner { sprite: "scenes/reminder"; tint: Theme.lilac; visible: sheet.height >= 700 }
    Heading { key: "Notifications_Header" }
    Label { key: "Notifications_Description"; tone: Theme.mutedInk }
    ItemColumn { holder: sheet.view.kinds.rows }
}
