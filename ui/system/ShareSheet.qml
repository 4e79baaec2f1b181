import QtQuick
import Settee

// Shows a text that is to be shared, and offers to copy it or to send it by e-mail.
SystemSheet {
    id: sheet

    title: Loc.text("Common_Share")
    actions: [
        SystemButton {
            key: sheet.sheets.copied ? "System_Share_Copied" : "System_Share_Copy"
            command: "Copy"
            main: !sheet.sheets.copied
        },
        SystemButton { key: "System_Share_Mail"; command: "Mail" },
        QuietButton { key: "Common_Close"; command: "Close"; target: sheet.sheets }
    ]

    Card {
        radius: Theme.fieldRadius
        color: Theme.sand

        Label { text: sheet.sheets.sharedText; size: Theme.small }
    }
}
