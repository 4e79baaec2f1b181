import QtQuick
import Settee

Sheet {
    id: sheet

    closeCommand: "Close"
    spacing: 12
    actions: PrimaryButton { key: "Common_Save"; command: "Save" }

    SceneBanner { sprite: "scenes/reminder"; tint: Theme.lilac }
    Heading { key: "Notifications_Header" }
    Label { key: "Notifications_Description"; tone: Theme.mutedInk }
    ItemColumn { holder: sheet.view.kinds.rows }
}
