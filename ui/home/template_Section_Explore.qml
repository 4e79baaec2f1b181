import QtQuick
import Settee

SectionPrompt {
    sprite: "scenes/explore"
    color: Theme.sky
    description: Loc.text("Section_Explore_Description")
    button: Loc.text("Section_Explore_Button")
    command: "View_And_Scroll"
}
