#include "shell/qt_private/choice_reader.h"

#include "shell/qt_private/accessible_item.h"

#include <QtQuickTemplates2/private/qquickcombobox_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>

namespace shell {
namespace {

// Qt's own reader of a dropdown, which reads the choice shown as the dropdown's text, and only that, and
// holds what the list's own holder would.
class Choice_Reader : public Item_Reader {
public:
    using Item_Reader::Item_Reader;

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) {
            return object()->property("displayText").toString();
        }
        return Item_Reader::text(type);
    }

    // The choice cannot be edited in place: it is chosen from the list.
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return Item_Reader::interface_cast(type);
    }

    // Its own parts first, then the list, which is out of sight while it is closed.
    [[nodiscard]] int childCount() const override {
        return Item_Reader::childCount() + static_cast<int>(Held().size());
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const int own = Item_Reader::childCount();
        if (index < own) {
            return Item_Reader::child(index);
        }
        QQuickItem* held = Held().value(index - own);
        return held ? QAccessible::queryAccessibleInterface(held) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        const int own = Item_Reader::indexOfChild(child);
        if (own >= 0 || !child) {
            return own;
        }
        const auto held = Held().indexOf(static_cast<QQuickItem*>(child->object()));
        return held < 0 ? -1 : Item_Reader::childCount() + static_cast<int>(held);
    }

private:
    // What the item that holds the list in the overlay holds, as Qt would read it there.
    [[nodiscard]] QList<QQuickItem*> Held() const {
        QQuickPopup* popup = static_cast<QQuickComboBox*>(item())->popup();
        QQuickItem* holder = popup ? popup->popupItem() : nullptr;
        auto* reader =
            holder ? dynamic_cast<QAccessibleQuickItem*>(QAccessible::queryAccessibleInterface(holder)) : nullptr;
        return reader ? reader->childItems() : QList<QQuickItem*>();
    }
};

// Qt's own reader of the item that holds a dropdown's list in the overlay, which the window still lists, read as
// out of sight and empty: what it holds is the dropdown's.
class List_Holder_Reader : public Item_Reader {
public:
    using Item_Reader::Item_Reader;

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = Item_Reader::state();
        state.invisible = true;
        state.focusable = false;
        state.focused = false;
        return state;
    }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
};

QAccessibleInterface* Make_Reader(const QString& /*class_name*/, QObject* object) {
    QQuickItem* item = Accessible_Item(object);
    if (item && item->inherits("QQuickComboBox")) {
        return new Choice_Reader(item);
    }
    return item && Dropdown_Holding(item) ? new List_Holder_Reader(item) : nullptr;
}

} // namespace

void Read_Dropdown_Choices() {
    QAccessible::installFactory(&Make_Reader);
}

QQuickItem* Dropdown_Holding(const QObject* object) {
    if (!object || !object->inherits("QQuickPopupItem")) {
        return nullptr;
    }
    auto* item = const_cast<QQuickItem*>(static_cast<const QQuickItem*>(object));
    const QQuickPopup* popup = static_cast<QQuickPopupItemPrivate*>(QQuickItemPrivate::get(item))->popup;
    auto* box = popup ? qobject_cast<QQuickComboBox*>(popup->parentItem()) : nullptr;
    return box && popup == box->popup() ? box : nullptr;
}

} // namespace shell
