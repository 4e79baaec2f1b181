import QtQuick
import Settee

// A title in the serif face.
Label {
    // What a page takes for its name where it has none.
    readonly property bool heading: true

    size: Theme.h1
    font.family: Theme.serif
    font.weight: Font.DemiBold
    lineHeight: 0.88
    Accessible.role: Accessible.Heading
}
