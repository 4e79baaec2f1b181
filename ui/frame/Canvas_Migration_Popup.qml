import QtQuick
import QtQuick.Layouts
import Settee

Prompt {
    closeCommand: "Close"
    cardColor: Theme.butter

    Picture { Layout.fillWidth: true; implicitHeight: 130; sprite: "scenes/sofa" }
    Heading { key: "Migration_Header"; size: Theme.h2; centered: true }
    Label { key: "Migration_Description"; tone: Theme.mutedInk; centered: true }
    PrimaryButton { Layout.topMargin: 8; key: "Common_Continue"; command: "Close" }
}
