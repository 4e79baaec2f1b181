import QtQuick
import Settee

// Asks whether the app may send notifications.
SystemSheet {
    title: Loc.text("System_Permission_Title")
    actions: [
        SystemButton { key: "System_Permission_Allow"; command: "Allow"; main: true },
        SystemButton { key: "System_Permission_Refuse"; command: "Close" }
    ]

    Caption { key: "System_Notifications_Detail" }
}
