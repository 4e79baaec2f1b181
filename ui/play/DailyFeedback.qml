import QtQuick
import Settee

// The question under a question of the day, and its two answers.
Part {
    id: feedback

    required property var view

    element: view.group

    Caption { element: feedback.view.prompt; centered: true }
    RatingIcons { element: feedback.view.icons; size: 52 }
}
