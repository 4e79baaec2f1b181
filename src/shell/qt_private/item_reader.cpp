/*
 * Takes Qt's own answers for an item's parent, place and state and changes them where a reader
 * needs something else. Character boxes are cut from the item's place, so the characters of an
 * item out of sight have places too.
 */
#include "shell/qt_private/item_reader.h"

#include "shell/qt_private/accessible_item.h"
#include "shell/qt_private/choice_reader.h"

#include <QtQuick/QQuickWindow>

#include <algorithm>

namespace shell {

QAccessibleInterface* Item_Reader::parent() const {
    // Each item right inside a dropdown's list holder stands in the dropdown.
    QAccessibleInterface* parent = QAccessibleQuickItem::parent();
    if (QQuickItem* box = parent ? Dropdown_Holding(parent->object()) : nullptr) {
        return QAccessible::queryAccessibleInterface(box);
    }
    return parent;
}

QRect Item_Reader::rect() const {
    const QRect shown = QAccessibleQuickItem::rect();
    QQuickWindow* window = item()->window();
    // Qt's place stands unless it is empty; without a window there is nothing to map from, so the
    // empty one is returned.
    if (!shown.isEmpty() || !window) {
        return shown;
    }
    const QPoint corner = window->mapToGlobal(item()->mapToScene(QPointF(0, 0)).toPoint());
    return {corner,
            QSize(std::max(1, static_cast<int>(item()->width())), std::max(1, static_cast<int>(item()->height())))};
}

QAccessible::State Item_Reader::state() const {
    QAccessible::State state = QAccessibleQuickItem::state();
    state.offscreen = false;
    return state;
}

QString Item_Reader::attributes(int /*offset*/, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return {};
}

QRect Item_Reader::characterRect(int offset) const {
    const int count = characterCount();
    const QRect whole = rect();
    if (offset < 0 || offset >= count) {
        return {};
    }
    // With left 10, width 100 and three characters, the boxes span 10 to 42, 43 to 75 and 76 to
    // 109, with no gap or overlap. The right edge is inclusive, hence the minus one; the maximum
    // keeps a pixel when there are more characters than pixels.
    const int left = whole.left() + whole.width() * offset / count;
    const int right = whole.left() + whole.width() * (offset + 1) / count;
    return {QPoint(left, whole.top()), QPoint(std::max(left, right - 1), whole.bottom())};
}

namespace {

QAccessibleInterface* Make_Reader(const QString& /*class_name*/, QObject* object) {
    QQuickItem* item = Accessible_Item(object);
    return item ? new Item_Reader(item) : nullptr;
}

} // namespace

void Read_Items_In_Place() {
    static const bool installed = [] {
        // Qt asks the factory installed last first, and this one answers for every item that
        // Accessible_Item accepts, so the factories for dropdowns and covered pages must be
        // installed after it to be heard.
        QAccessible::installFactory(&Make_Reader);
        return true;
    }();
    (void)installed;
}

} // namespace shell
