// The items of a screen that assistive technology meets.
#pragma once

#include <QtQuick/private/qquickitem_p.h>

namespace shell {

// The Quick item behind an object, where the reader meets it: one with an Accessible property of its
// own, or a control. Any other item only hands its children on to the nearest one above it, so it is
// given no reader of ours.
inline QQuickItem* Accessible_Item(QObject* object) {
    auto* item = object && object->isQuickItemType() ? static_cast<QQuickItem*>(object) : nullptr;
    return item && QQuickItemPrivate::get(item)->isAccessible ? item : nullptr;
}

} // namespace shell
