import QtQuick
import QtQuick.Layouts
import Settee

Sheet {
    id: sheet

    closeCommand: "Close"
    spacing: 12
    actions: [
        PrimaryButton { key: "Feedback_Submit"; command: "Feedback_Freeform_Submit" },
        KeyboardLift { element: sheet.view.lifter }
    ]

    SceneBanner { sprite: "scenes/feedback"; tint: Theme.sky }
    Heading { key: "Feedback_Header" }
    Label { key: "Feedback_Description"; tone: Theme.mutedInk }
    TextBox {
        Layout.preferredHeight: Math.round(sheet.height * 0.3)
        element: sheet.view.message
        fader: sheet.view.fader
        placeholder: Loc.text("Feedback_Placeholder")
    }
}
