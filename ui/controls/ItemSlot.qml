import QtQuick
import Settee

// One item of a holder, drawn by its template's QML file, which is built when the item first shows.
// Use it as the delegate of a view whose model is `holder.items`.
Loader {
    id: slot

    required property var view
    // A long list can put off the items that are still far out of sight. One put off has no place yet,
    // so that nothing measures it where it does not stand.
    property bool near: true
    readonly property bool wanted: view.active && near

    function build() {
        if (wanted && !item)
            setSource(Shell.viewUrl(view.viewName), { view: view });
    }

    visible: wanted
    onWantedChanged: if (status === Loader.Null && completed) build()
    onNearChanged: if (near && completed) view.attach(slot)
    Component.onCompleted: {
        completed = true;
        if (near)
            view.attach(slot);
        build();
    }

    // A Loader does not load before it is complete.
    property bool completed: false
}
