pragma Singleton
import QtQuick
import Settee

// Texts by key. A binding that calls text() follows the language.
QtObject {
    function text(key) {
        return key ? Shell.lookUp(key, Shell.textRevision) : "";
    }
}
