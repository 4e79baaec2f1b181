pragma Singleton
import QtQuick

// The one walk over the items of a page, for what the keys and the focus look for in it. It goes depth
// first in the order of the children, and passes over what is not shown, hidden or faded to nothing,
// with all that lies inside it.
QtObject {
    // What a look at one item tells the walk: go on below it, pass over what lies below it, or end.
    readonly property int below: 0
    readonly property int over: 1
    readonly property int end: 2

    // Shows `look` every shown item below `root` until it answers `end`; answers whether it did.
    function walk(root: Item, look): bool {
        for (let i = 0; i < root.children.length; ++i) {
            const child = root.children[i];
            if (!child.visible || child.opacity === 0)
                continue;
            const next = look(child);
            if (next === end || next === below && walk(child, look))
                return true;
        }
        return false;
    }

    // The first shown item below `root` that `wanted` accepts, or null.
    function first(root: Item, wanted): Item {
        let found = null;
        walk(root, item => {
            if (!wanted(item))
                return below;
            found = item;
            return end;
        });
        return found;
    }

    // Every shown item below `root` that `wanted` accepts, without looking inside those.
    function all(root: Item, wanted) {
        const found = [];
        walk(root, item => {
            if (!wanted(item))
                return below;
            found.push(item);
            return over;
        });
        return found;
    }

    // Whether the keyboard can give an item the focus: a control that Tab can reach, or the arrows among
    // the options of one question. One under a cover cannot.
    function takesFocus(item: Item): bool {
        return ((item?.focusPolicy ?? Qt.NoFocus) & Qt.TabFocus) !== 0;
    }

    // Where an item stands below `root`: its index among its parent's children, and so on up. A control
    // that the rules build anew in the place of another stands where that one stood.
    function place(item: Item, root: Item): string {
        let where = "";
        for (let at = item; at && at !== root; at = at.parent) {
            const siblings = at.parent ? at.parent.children : [];
            let index = 0;
            while (index < siblings.length && siblings[index] !== at)
                ++index;
            where = index + "/" + where;
        }
        return where;
    }
}
