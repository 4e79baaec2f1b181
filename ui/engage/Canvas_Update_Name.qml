import QtQuick
import Settee

Sheet {
    id: sheet

    closeCommand: "Close"
    spacing: 12
    actions: PrimaryButton { key: "Common_Save"; command: "Save" }

    SceneBanner { sprite: "scenes/names"; tint: Theme.sage }
    Heading { key: "Update-Name_Header" }
    Label { key: "Update-Name_Description"; tone: Theme.mutedInk }
    NameFields { first: sheet.view.first; second: sheet.view.second }
}
