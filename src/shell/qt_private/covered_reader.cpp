#include "shell/qt_private/covered_reader.h"

#include "shell/qt_private/accessible_item.h"
#include "shell/qt_private/sight_reader.h"

#include <QtQml/qqml.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>

namespace shell {
namespace {

constexpr const char* Hidden = "hiddenFromReader";

bool Is_Hidden(const QObject* object) {
    return object && object->property(Hidden).toBool();
}

// Qt's own reader of an item, which while the item is hidden from the reader says it is not in sight and
// offers none of what it holds.
class Covered_Reader : public Item_Reader {
public:
    using Item_Reader::Item_Reader;

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = Item_Reader::state();
        if (Is_Hidden(object())) {
            state.invisible = true;
            state.focused = false;
            state.focusable = false;
        }
        return state;
    }
    [[nodiscard]] int childCount() const override { return Is_Hidden(object()) ? 0 : Item_Reader::childCount(); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        return Is_Hidden(object()) ? nullptr : Item_Reader::child(index);
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return Is_Hidden(object()) ? -1 : Item_Reader::indexOfChild(child);
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        return Is_Hidden(object()) ? nullptr : Item_Reader::childAt(x, y);
    }
};

void Send(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

// Tells a reader that the item has gone from sight or come back, and what the tree holds now. An item with
// no role of its own is heard only while it is hidden: then it stands in the tree in place of what it holds.
// What it holds comes back as new children, of the item or of the one that takes them again.
void Tell(QQuickItem* item) {
    if (!QAccessible::isActive()) {
        return;
    }
    const bool hidden = Is_Hidden(item);
    const auto* attached =
        qobject_cast<QQuickAccessibleAttached*>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(item, false));
    if (hidden && (!attached || attached->role() == QAccessible::NoRole)) {
        Send(item, QAccessible::ObjectCreated);
    }
    Send(item, hidden ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    // What the item held leaves the tree with it, and comes back as new children.
    Tell_Readers_Of_Places(item);
    QAccessibleInterface* reader = hidden ? nullptr : QAccessible::queryAccessibleInterface(item);
    for (int index = 0; reader && index < reader->childCount(); ++index) {
        if (QAccessibleInterface* child = reader->child(index)) {
            Send(child->object(), QAccessible::ObjectCreated);
        }
    }
}

// Tells once the change has settled, as the item's own bindings follow it too.
class Teller : public QObject {
    Q_OBJECT

public:
    explicit Teller(QQuickItem* item) : QObject(item), item_(item) {}

    Q_SLOT void changed() {
        QMetaObject::invokeMethod(
            this, [this] { Tell(item_); }, Qt::QueuedConnection);
    }

private:
    QQuickItem* item_;
};

// A page, which says with `hiddenFromReader` whether it is covered. The slot that a page is loaded into says
// it too, for the page to follow; the reader never meets the slot, which has no reader of ours.
QAccessibleInterface* Make_Reader(const QString& /*class_name*/, QObject* object) {
    QQuickItem* item = Accessible_Item(object);
    if (!item) {
        return nullptr;
    }
    const QMetaObject& type = *item->metaObject();
    const QMetaProperty hidden = type.property(type.indexOfProperty(Hidden));
    if (!hidden.isValid() || hidden.metaType() != QMetaType::fromType<bool>() || !hidden.hasNotifySignal()) {
        return nullptr;
    }
    auto* teller = new Teller(item);
    QObject::connect(item, hidden.notifySignal(), teller,
                     teller->metaObject()->method(teller->metaObject()->indexOfSlot("changed()")));
    return new Covered_Reader(item);
}

} // namespace

void Hide_Covered_Screens() {
    QAccessible::installFactory(&Make_Reader);
}

} // namespace shell

#include "covered_reader.moc"
