pragma Singleton
import QtQuick
import Settee

// Texts by key. A binding that calls text() follows the language.
QtObject {
    function text(key) {
        return key ? Shell.lookUp(key, Shell.textRevision) : "";
    }

    // The text with {0}, {1}, … given the values in their order, in one pass: a value is shown as it
    // stands, whatever braces or dollar signs it holds.
    function format(key, ...values) {
        return Shell.format(text(key), values.map(value => String(value)));
    }
}
