import QtQuick
import QtQuick.Layouts
import Settee

Prompt {
    closeCommand: "Close"
    spacing: 12

    RoundScene { sprite: "scenes/reminder"; color: Theme.lilac }
    Heading { key: "Notifications-Reminder_Header"; size: Theme.h2; centered: true }
    Label { key: "Notifications-Reminder_Description"; tone: Theme.mutedInk; centered: true }
    PrimaryButton { key: "Notifications-Reminder_Button"; command: "DeviceSettings"; Layout.topMargin: 8 }
}
