import QtQuick
import Settee

// A title in the serif face.
Label {
    size: Theme.h1
    font.family: Theme.serif
    font.weight: Font.DemiBold
    lineHeight: 0.88
    Accessible.role: Accessible.Heading
}
