import QtQuick

// One day of a WeekMarks row, Sunday first: `view.on` where a pack was played that day.
Item {
    required property var view
    required property int index
}
