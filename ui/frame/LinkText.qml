pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

// A Specific_TMP_TextEvent, centred. Each link is a button of its own whose command is the link's id,
// so the text breaks between its runs rather than inside them.
Item {
    id: line

    required property var element
    property color tone: Theme.mutedInk
    property int size: Theme.tiny

    Layout.fillWidth: true
    implicitHeight: flow.height
    visible: element.active

    Flow {
        id: flow

        x: Math.round((width - childrenRect.width) / 2)
        width: line.width

        Repeater {
            model: line.element.runs

            Label {
                id: run

                required property string modelData
                required property int index
                readonly property string link: line.element.ids[index] ?? ""

                width: Math.min(implicitWidth, flow.width)
                topPadding: 6
                bottomPadding: 6
                // Room beside a link for its focus ring, clear of its words.
                leftPadding: link ? Theme.ringWidth + 1 : 0
                rightPadding: leftPadding
                text: modelData
                tone: line.tone
                size: line.size
                font.underline: link !== ""
                Accessible.ignored: link !== ""

                Tap {
                    anchors.centerIn: parent
                    width: Math.max(run.width, Theme.touchTarget)
                    visible: run.link !== ""
                    radius: 8
                    target: line.element
                    command: run.link
                    text: run.text
                    Accessible.role: Accessible.Link
                }
            }
        }
    }
}
