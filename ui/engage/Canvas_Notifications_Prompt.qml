import QtQuick
import Settee

Sheet {
    id: sheet

    spacing: 12
    actions: [
        PrimaryButton {
            key: "Common_Save"
            command: "Save"
            covered: sheet.view.blocker.active

            Cover { element: sheet.view.blocker }
        },
        QuietButton { key: "Notifications-Prompt_Notnow"; command: "Notnow" }
    ]

    // On a short screen it would shrink as a row opens, and move the switch from under the finger.
    SceneBanner { sprite: "scenes/reminder"; tint: Theme.lilac; visible: sheet.height >= 700 }
    Heading { key: "Notifications-Prompt_Header" }
    Label { key: "Notifications-Prompt_Description"; tone: Theme.mutedInk }
    ItemColumn { holder: sheet.view.kinds.rows }
}
