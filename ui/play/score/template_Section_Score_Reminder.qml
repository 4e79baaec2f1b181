import QtQuick
import Settee

SectionPrompt {
    sprite: "scenes/check_in"
    description: Loc.text("Section_Score Reminder_Description")
    button: Loc.text("Section_Score Reminder_Button")
    command: "Open_Score_Screen"
}
