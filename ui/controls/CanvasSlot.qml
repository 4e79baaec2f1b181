import QtQuick
import Settee

// One canvas. Its screen is built when first needed, from the QML file of the canvas's name.
Loader {
    id: slot

    required property var view
    readonly property var controller: view.controller
    readonly property Page page: item as Page
    readonly property int coveringLayer: view.shown && page && page.opaque ? view.layer : 0
    // The layer of a shown modal page, which hides every page below it from a screen reader.
    readonly property int modalLayer: view.shown && page && page.modal ? view.layer : -1
    property bool hiddenFromReader: false

    function build() {
        if (controller && !item)
            setSource(Shell.viewUrl(view.name), { view: controller, canvas: view });
    }

    objectName: view.name
    z: view.layer
    enabled: view.takesInput
    focus: view.shown && view.takesInput && page !== null && page.modal
    onControllerChanged: build()

    Binding {
        target: slot.page
        property: "hiddenFromReader"
        value: slot.hiddenFromReader
        when: slot.page !== null
    }
}
