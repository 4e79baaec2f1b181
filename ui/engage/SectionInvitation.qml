import QtQuick
import Settee

SectionPrompt {
    // Each drawing has a tint that it stands out on.
    readonly property var tints: ({
        "scenes/feedback": Theme.sky,
        "scenes/rate": Theme.blush,
        "scenes/share": Theme.sage,
        "scenes/social": Theme.butter,
        "scenes/survey": Theme.sky,
        "scenes/hills": Theme.sage
    })

    sprite: view.picture.sprite
    color: tints[sprite] ?? Theme.lilac
    description: view.description.text
    button: view.button.text
    command: view.command
}
