import QtQuick
import QtQuick.Layouts
import Settee

Prompt {
    id: prompt

    Part {
        element: prompt.view.question

        RoundScene { sprite: "scenes/rate" }
        Heading { key: "RateUs_Header"; size: Theme.h2; centered: true }
        Label { key: "RateUs_Description"; tone: Theme.mutedInk; centered: true }
        PrimaryButton { key: "RateUs_Rate"; command: "Rate"; Layout.topMargin: 8 }
        QuietButton { key: "RateUs_Later"; command: "Later"; Layout.topMargin: -8 }
    }

    Part {
        element: prompt.view.loading
        spacing: 20

        LoadingRing {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 24
            implicitWidth: 88
            element: prompt.view.ring
        }
        Heading { key: "RateUs_Thanks"; size: Theme.h2; centered: true; Layout.bottomMargin: 24 }
    }
}
