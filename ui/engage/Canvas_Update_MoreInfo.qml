import QtQuick
import Settee

Sheet {
    id: sheet

    closeCommand: "Close"
    spacing: 8
    actions: PrimaryButton { key: "Common_Save"; command: "Save" }

    SceneBanner { sprite: "scenes/personalize"; tint: Theme.lilac }
    ItemColumn { holder: sheet.view.questions }
}
