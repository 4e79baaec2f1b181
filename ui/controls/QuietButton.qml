import QtQuick
import Settee

// A second choice beside the main action: its caption alone.
PrimaryButton {
    implicitHeight: Math.max(48, implicitContentHeight + 12)
    main: false
    color: down ? Theme.track : "transparent"
    textColor: Theme.tint(label, Theme.mutedInk)
}
