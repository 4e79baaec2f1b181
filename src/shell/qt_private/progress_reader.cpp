#include "shell/qt_private/progress_reader.h"

#include "shell/qt_private/accessible_item.h"

namespace shell {
namespace {

// Qt's own reader of an item, which offers the item's value also where it is heard as a progress bar,
// between its `from` and `to`.
class Progress_Reader : public Item_Reader {
public:
    using Item_Reader::Item_Reader;

    [[nodiscard]] QVariant minimumValue() const override { return object()->property("from"); }
    [[nodiscard]] QVariant maximumValue() const override { return object()->property("to"); }

    // A progress bar only shows how far it has come: the Increase and Decrease that a reader offers
    // with any value move nothing.
    void setCurrentValue(const QVariant& value) override {
        if (role() != QAccessible::ProgressBar) {
            Item_Reader::setCurrentValue(value);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && role() == QAccessible::ProgressBar) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return Item_Reader::interface_cast(type);
    }
};

// The reader is made as the item is first heard of, which may be before its role is set: so every
// item with the three properties has one, and its role decides when it is read.
QAccessibleInterface* Make_Reader(const QString& /*class_name*/, QObject* object) {
    QQuickItem* item = Accessible_Item(object);
    if (!item) {
        return nullptr;
    }
    const QMetaObject& type = *item->metaObject();
    for (const char* name : {"value", "from", "to"}) {
        if (type.indexOfProperty(name) < 0) {
            return nullptr;
        }
    }
    return new Progress_Reader(item);
}

} // namespace

void Read_Progress_Values() {
    QAccessible::installFactory(&Make_Reader);
}

} // namespace shell
