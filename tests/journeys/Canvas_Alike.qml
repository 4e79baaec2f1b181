import QtQuick
import Settee

// Two rows that send the same command and say the same, for toolkit_test.cpp.
Sheet {
    id: sheet

    closeCommand: "Close"

    ItemColumn { holder: sheet.view.rows }
}
