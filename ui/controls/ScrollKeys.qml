import QtQuick
import Settee

// Up, Down, Page Up, Page Down, Home and End move the page's tallest list as in any window, unless the
// control with the focus takes those keys itself. The page forwards its keys here.
Item {
    id: keys

    // Where the lists lie.
    required property Item content

    // A field, a slider and a dropdown move within themselves by these keys.
    function takesOwnArrows(control: Item): bool {
        return control instanceof TextInput || control instanceof TextEdit || control instanceof StepScale
            || control instanceof Dropdown;
    }

    // The tallest list in sight that runs up and down: the one the keys scroll.
    function mainList(): Flickable {
        let tallest = null;
        const upAndDown = item => item instanceof Flickable && item.flickableDirection !== Flickable.HorizontalFlick;
        for (const list of Items.all(content, upAndDown)) {
            if (!tallest || list.height > tallest.height)
                tallest = list;
        }
        return tallest;
    }

    // Answers whether the key was one of those that scroll.
    function scroll(key: int): bool {
        let lines = 0;
        let screens = 0;
        let end = 0;
        switch (key) {
        case Qt.Key_Up: lines = -1; break;
        case Qt.Key_Down: lines = 1; break;
        case Qt.Key_PageUp: screens = -1; break;
        case Qt.Key_PageDown: screens = 1; break;
        case Qt.Key_Home: end = -1; break;
        case Qt.Key_End: end = 1; break;
        default: return false;
        }
        if (takesOwnArrows(Window.activeFocusItem))
            return false;
        const list = mainList();
        if (list) {
            const line = Theme.touchTarget;
            // A screenful keeps a little of the one before in sight, as the fade hid it.
            const screenful = Math.max(line, list.height - 2 * line);
            const top = list.originY;
            const bottom = top + Math.max(0, list.contentHeight - list.height);
            const wanted = end < 0 ? top : end > 0 ? bottom : list.contentY + lines * line + screens * screenful;
            list.cancelFlick();
            list.contentY = Math.max(top, Math.min(bottom, wanted));
            // Its mark shows as the list moves, as for a drag.
            for (let i = 0; i < list.children.length; ++i) {
                if (list.children[i] instanceof ScrollMark)
                    list.children[i].stir();
            }
        }
        return true;
    }

    Keys.onPressed: event => event.accepted = scroll(event.key)
}
