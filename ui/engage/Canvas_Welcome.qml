pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Settee

Page {
    id: page

    readonly property int titleSize: height < 700 ? Theme.h2 : Theme.display

    entrance: 0
    // The shown step's way back; the questionnaire's pages are shown when none of the steps is.
    escapeCommand: intro.visible ? "" : personalize.visible ? personalize.previousCommand
                 : names.visible ? names.previousCommand : gift.visible ? gift.previousCommand : "MoreInfo_Previous"

    WelcomeStep {
        id: intro

        onVisibleChanged: if (visible) page.arrive()
        element: page.view.intro
        sprite: "scenes/sofa"
        actions: [
            PrimaryButton { key: "Welcome-Intro_Button"; command: "Intro_Next" },
            LinkText { element: page.view.legal; Layout.topMargin: 8; Layout.bottomMargin: 8 }
        ]

        Heading { key: "Welcome-Intro_Header"; size: page.titleSize; centered: true }
        Label { key: "Welcome-Intro_Description"; tone: Theme.mutedInk; centered: true }
    }

    WelcomeStep {
        id: personalize

        onVisibleChanged: if (visible) page.arrive()
        element: page.view.personalize
        sprite: "scenes/personalize"
        tint: Theme.lilac
        previousCommand: "Personalize_Previous"
        actions: [
            PrimaryButton { key: "Welcome-Personalize_Button"; command: "Personalize_Next" },
            QuietButton { key: "Common_Skip"; command: "Personalize_Skip" }
        ]

        Heading { key: "Welcome-Personalize_Header"; size: page.titleSize; centered: true }
        Label { key: "Welcome-Personalize_Description"; tone: Theme.mutedInk; centered: true }
    }

    Repeater {
        model: page.view.questionnaire.pages.items

        ItemSlot {
            width: names.width
            height: names.height
            onVisibleChanged: if (visible) page.arrive()
        }
    }

    WelcomeStep {
        id: names

        onVisibleChanged: if (visible) page.arrive()
        element: page.view.names
        sprite: "scenes/names"
        tint: Theme.sage
        drawingShare: 0.32
        previousCommand: "Name_Previous"
        actions: PrimaryButton { key: "Common_Next"; command: "Name_Next" }

        Heading { key: "Welcome-Name_Header"; size: Math.min(page.titleSize, Theme.h1); centered: true }
        NameFields { first: page.view.first; second: page.view.second }

        Card {
            Layout.topMargin: 8
            color: Theme.blush
            spacing: 4

            Caption { key: "Welcome-Name_Example_Header"; size: Theme.tiny; centered: true }
            Heading { element: page.view.example; size: Theme.h4; centered: true }
        }
    }

    WelcomeStep {
        id: gift

        onVisibleChanged: if (visible) page.arrive()
        element: page.view.gift
        sprite: "scenes/gift"
        tint: Theme.butter
        previousCommand: "Gift_Previous"
        actions: PrimaryButton { key: "Welcome-Gift_Button"; command: "Gift_Next" }

        Heading { element: page.view.giftHeader; size: page.titleSize; centered: true }
        Label { element: page.view.giftDescription; tone: Theme.mutedInk; centered: true }
    }
}
