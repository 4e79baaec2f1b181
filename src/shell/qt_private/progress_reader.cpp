#include "shell/qt_private/progress_reader.h"

#include "shell/qt_private/accessible_item.h"

#include <algorithm>
#include <cmath>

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

    // A reader reviewing the screen says a bar as its kind and its value alone, and so says "progress bar
    // 40 percent" of every bar alike. As a text, a bar is read with what it measures: "This week 40 %".
    [[nodiscard]] QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Value || role() != QAccessible::ProgressBar) {
            return Item_Reader::text(type);
        }
        const double from = minimumValue().toDouble();
        const double span = maximumValue().toDouble() - from;
        const double share = span > 0 ? (currentValue().toDouble() - from) / span : 0;
        const QString amount = QString::number(std::lround(std::clamp(share, 0.0, 1.0) * 100)) + QStringLiteral(" %");
        const QString name = Item_Reader::text(QAccessible::Name);
        return name.isEmpty() ? amount : name + u' ' + amount;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (role() == QAccessible::ProgressBar && type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        if (role() == QAccessible::ProgressBar && type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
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
