pragma Singleton
import QtQuick
import Settee

// Texts by key. A binding that calls text() follows the language.
QtObject {
    function text(key) {
        return key ? Shell.lookUp(key, Shell.textRevision) : "";
    }

    // The text with {0}, {1}, … given the values in their order.
    function format(key, ...values) {
        return values.reduce((said, value, index) => said.replace("{" + index + "}", value), text(key));
    }
}
