// The items of a screen that assistive technology meets.
#pragma once

#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace shell {

// The Quick item behind an object, where the reader meets it: one with an Accessible property of its
// own, or a control. Any other item only hands its children on to the nearest one above it, so it is
// given no reader of ours.
inline QQuickItem* Accessible_Item(QObject* object) {
    auto* item = object && object->isQuickItemType() ? static_cast<QQuickItem*>(object) : nullptr;
    return item && QQuickItemPrivate::get(item)->isAccessible ? item : nullptr;
}

// Qt 6.4 tells a reader that an object can say where it stands on the screen only while the object has a
// place there, and a reader asks that once: an item it first met out of sight, as a page that had not yet
// opened, could say nothing of its place to the reader's end, and flat review passed it over. This reader
// gives an item out of sight the place it would have, at least one pixel wide. Every reader of ours of an
// item builds on it. Where Qt asks again, this goes.
//
// Qt 6.4 also tells a reader that each run of a text's attributes, its language among them, goes from 0 to 0,
// and a reader that says a text by its runs says nothing of it: a field was heard without what it holds. Here
// the whole text is one run. Nor does Qt 6.4 place a text's characters on the screen, and flat review, which
// lays texts out by their characters, left a field's text out: here each character has an even share of the
// item's width.
//
// Qt 6.4 says that an item lying beyond the window's edge, as a tile below the fold of a long page, is
// neither visible nor showing, yet tells a reader it is showing as its page opens, and nothing as a scroll,
// a sheet sliding in or a new size of the window brings it in or takes it out. A reader keeps what it is
// told, so one that had run since a tab opened read its tiles below the fold otherwise than one started
// after. Here an item is in sight by its own visibility and its page's alone, of which readers are told as
// they change; its place, beyond the edge or not, is what keeps a reader's review to the window.
//
// An item right inside the holder of a dropdown's open list names the dropdown as its parent (choice_reader.h).
class Item_Reader : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QRect rect() const override;
    QString attributes(int offset, int* start, int* end) const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
};

} // namespace shell
