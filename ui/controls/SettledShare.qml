import QtQuick

// The share of a progress bar or ring as a reader hears it, in whole percent: taken once the fill has
// been at rest a moment, so that a fill on its way is not heard as a stream of new values.
Timer {
    id: settled

    required property real fill
    property int percent: 0

    interval: 400
    onFillChanged: restart()
    onTriggered: percent = Math.round(fill * 100)
    Component.onCompleted: percent = Math.round(fill * 100)
}
