#include "shell/progress_reader.h"

#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace shell {
namespace {

// Qt's own reader of an item, which offers the item's value also where it is heard as a progress bar,
// between its `from` and `to`.
class Progress_Reader : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    [[nodiscard]] QVariant minimumValue() const override { return object()->property("from"); }
    [[nodiscard]] QVariant maximumValue() const override { return object()->property("to"); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && role() == QAccessible::ProgressBar) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleQuickItem::interface_cast(type);
    }
};

// Tells assistive technology of each new value of the progress bar that it belongs to.
class Value_Teller : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void Tell() {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(parent());
        if (reader && reader->role() == QAccessible::ProgressBar) {
            QAccessibleValueChangeEvent told(parent(), parent()->property("value"));
            QAccessible::updateAccessibility(&told);
        }
    }
};

// The reader is made as the item is first heard of, which may be before its role is set: so every
// item with the three properties has one, and its role decides when it is read.
QAccessibleInterface* Make_Reader(const QString& /*class_name*/, QObject* object) {
    auto* item = object && object->isQuickItemType() ? static_cast<QQuickItem*>(object) : nullptr;
    if (!item || !QQuickItemPrivate::get(item)->isAccessible) {
        return nullptr;
    }
    const QMetaObject& type = *item->metaObject();
    for (const char* name : {"value", "from", "to"}) {
        if (type.indexOfProperty(name) < 0) {
            return nullptr;
        }
    }
    if (const QMetaProperty value = type.property(type.indexOfProperty("value")); value.hasNotifySignal()) {
        auto* teller = new Value_Teller(item);
        QObject::connect(item, value.notifySignal(), teller,
                         teller->metaObject()->method(teller->metaObject()->indexOfSlot("Tell()")));
    }
    return new Progress_Reader(item);
}

} // namespace

void Read_Progress_Values() {
    QAccessible::installFactory(&Make_Reader);
}

} // namespace shell

#include "progress_reader.moc"
