import QtQuick
import QtQuick.Layouts
import Settee

// The toolkit's widgets on one screen, for toolkit_test.cpp.
Sheet {
    id: sheet

    scroll: view.scroll
    actions: [
        PrimaryButton { key: "Common_Save"; command: "Save" },
        KeyboardLift { element: sheet.view.lifter }
    ]
    backdrop: Confetti { element: sheet.view.behind }

    Carousel {
        Layout.leftMargin: -Theme.margin
        Layout.rightMargin: -Theme.margin
        element: sheet.view.carousel
        holder: sheet.view.tiles
    }

    TextLine {
        element: sheet.view.name

        CharacterCounter { element: sheet.view.nameCounter }
    }

    TextBox { element: sheet.view.message; fader: sheet.view.fader; implicitHeight: 90 }

    RowLayout {
        Dropdown { element: sheet.view.day; aid: sheet.view.dayAid }
        LabelChip { element: sheet.view.label }
    }

    StepScale { element: sheet.view.scale; Accessible.name: "Scale" }
    ScaleBoxes { element: sheet.view.boxes }

    RowLayout {
        FeedbackIcon { element: sheet.view.like; text: "Like" }
        LoadingRing { element: sheet.view.loading }
        StepLabel { element: sheet.view.step }
        Countdown { element: sheet.view.countdown }
    }

    ProgressNodes { holder: sheet.view.nodes }
    ItemColumn { holder: sheet.view.bullets }
    LinkText { element: sheet.view.legal }
    Label { text: Loc.format("Scale_Between", sheet.view.name.text, sheet.view.message.text) }
    Ring { fill: 0.78 }

    SeenBlock {
        element: sheet.view.block

        ScoreGraph { element: sheet.view.graph }
    }

    Item {
        parent: sheet
        width: sheet.width
        height: sheet.height

        Confetti { element: sheet.view.inFront }
    }
}
