import QtQuick
import Settee

// A Specific_Description_Countdown: each beat lands with a little pop. It keeps its height throughout.
Heading {
    id: countdown

    readonly property real seconds: element.animation.progress * 6.5
    // In beats. The first takes two and a half seconds, the others one.
    readonly property real time: seconds < 2.5 ? seconds / 2.5 : seconds - 1.5
    readonly property int beat: Math.min(4, Math.floor(time))
    readonly property real landing: Math.pow(1 - Math.min(1, (time - beat) * 4), 3)

    text: element.animation.state === "Countdown" ? ["· · ·", "3", "2", "1", Loc.text("Countdown_Go")][beat] : " "
    color: Theme.tint(element.animation, tone)
    opacity: 1 - landing
    scale: 1 + 0.6 * landing
    size: Theme.display
    lineHeight: 1
    centered: true
    verticalAlignment: Text.AlignVCenter
}
