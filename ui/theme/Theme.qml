pragma Singleton
import QtQuick

// The design tokens. No screen spells out a colour, a font or a radius of its own.
QtObject {
    readonly property color paper: "#FBF6F0"
    readonly property color card: "#FFFDF9"
    readonly property color hairline: "#EADFD4"
    readonly property color ink: "#2B1B2E"
    readonly property color mutedInk: "#6B5B6B"
    readonly property color plum: "#3A2440"
    readonly property color berry: "#B23A48"
    readonly property color pine: "#2F6B5E"
    readonly property color gold: "#E9A23B"
    readonly property color iris: "#4B3F8F"
    // Gold that can be read on paper, and gold that can be read on plum.
    readonly property color amber: "#A85A08"
    readonly property color honey: "#F5C579"

    readonly property color blush: "#F8DCD5"
    readonly property color sage: "#D5E8DC"
    readonly property color lilac: "#DFDAF5"
    readonly property color butter: "#FCE9C4"
    readonly property color sky: "#D7E6F2"
    readonly property color sand: "#F0E7DD"

    // Translucent ink: the empty part of a bar, and the shade behind a prompt.
    readonly property color track: "#222B1B2E"
    readonly property color scrim: "#8C2B1B2E"

    // Vollkorn SemiBold with lining figures, which comes with the program in that one weight.
    readonly property string serif: "Settee Serif"
    readonly property string sans: "Inter"
    readonly property string icons: "Material Icons"

    readonly property int display: 36
    readonly property int h1: 30
    readonly property int h2: 25
    readonly property int h3: 22
    readonly property int h4: 19
    readonly property int action: 17
    readonly property int body: 16
    readonly property int small: 14
    readonly property int tiny: 12

    readonly property int margin: 20
    readonly property int tileRadius: 20
    readonly property int cardRadius: 28
    readonly property int fieldRadius: 16
    readonly property int buttonHeight: 56
    readonly property int touchTarget: 44
    readonly property int widestColumn: 430
    // The focus ring: an iris line between two light ones, drawn inside the edge of its control.
    readonly property int ringHalo: 2
    readonly property int ringLine: 3
    readonly property int ringWidth: 2 * ringHalo + ringLine

    readonly property int quick: 90
    readonly property int gentle: 180

    // The colour that the rules gave an element, or the screen's own where they gave none.
    function tint(element, fallback) {
        return element && element.color.a > 0 ? element.color : fallback;
    }
}
