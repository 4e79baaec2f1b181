import QtQuick
import Settee

// A serif text in a box of a given size: it wraps at words, and shrinks until it fits.
Heading {
    // Only a word that is too long even at the smallest size is broken.
    readonly property bool hasEndlessWord: /\S{24}/.test(text)

    wrapMode: hasEndlessWord ? Text.Wrap : Text.WordWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.tiny
    verticalAlignment: Text.AlignVCenter
}
