import QtQuick
import Settee

// A quieter, smaller text.
Label {
    tone: Theme.mutedInk
    size: Theme.small
}
