#include "shell/qt_private/choice_reader.h"

#include "shell/qt_private/accessible_item.h"

namespace shell {
namespace {

// Qt's own reader of a dropdown, which reads the choice shown as the dropdown's text, and only that.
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
};

QAccessibleInterface* Make_Reader(const QString& /*class_name*/, QObject* object) {
    QQuickItem* item = Accessible_Item(object);
    return item && item->inherits("QQuickComboBox") ? new Choice_Reader(item) : nullptr;
}

} // namespace

void Read_Dropdown_Choices() {
    QAccessible::installFactory(&Make_Reader);
}

} // namespace shell
