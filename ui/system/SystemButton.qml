import QtQuick
import Settee

// A button of a system sheet. The `main` one is filled.
PrimaryButton {
    main: false

    implicitHeight: Math.max(48, implicitContentHeight + 12)
    target: Shell.sheets
    color: main ? Theme.iris : Theme.lilac
    textColor: main ? Theme.card : Theme.iris
}
