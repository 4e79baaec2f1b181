#include "shell/qt_private/scale_reader.h"

#include "shell/qt_private/accessible_item.h"

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

constexpr const char* Words = "valueWords";

// Qt's own reader of an item, which counts the positions of a worded scale.
class Scale_Reader : public Item_Reader {
public:
    using Item_Reader::Item_Reader;

    [[nodiscard]] QVariant currentValue() const override {
        if (!Is_Worded()) {
            return Item_Reader::currentValue();
        }
        const double share = object()->property("value").toDouble();
        return static_cast<int>(std::lround(share * (Positions() - 1))) + 1;
    }
    // A reader that sets the value moves the knob as the couple would, and the scale reports it.
    void setCurrentValue(const QVariant& value) override {
        if (Is_Worded()) {
            const int position = std::clamp(value.toInt(), 1, Positions());
            Item_Reader::setCurrentValue(static_cast<double>(position - 1) / (Positions() - 1));
        } else {
            Item_Reader::setCurrentValue(value);
        }
        QMetaObject::invokeMethod(object(), "moved");
    }
    [[nodiscard]] QVariant minimumValue() const override { return Is_Worded() ? 1 : object()->property("from"); }
    [[nodiscard]] QVariant maximumValue() const override {
        return Is_Worded() ? QVariant(Positions()) : object()->property("to");
    }
    [[nodiscard]] QVariant minimumStepSize() const override {
        return Is_Worded() ? QVariant(1) : Item_Reader::minimumStepSize();
    }

private:
    // A scale has words only where it has two positions or more.
    [[nodiscard]] bool Is_Worded() const { return !object()->property(Words).toString().isEmpty() && Positions() > 1; }
    [[nodiscard]] int Positions() const { return object()->property("positions").toInt(); }
};

QAccessibleInterface* Make_Reader(const QString& /*class_name*/, QObject* object) {
    QQuickItem* item = Accessible_Item(object);
    if (!item) {
        return nullptr;
    }
    const QMetaObject& type = *item->metaObject();
    for (const char* name : {Words, "positions", "value", "from", "to"}) {
        if (type.indexOfProperty(name) < 0) {
            return nullptr;
        }
    }
    return new Scale_Reader(item);
}

} // namespace

void Read_Worded_Scales() {
    QAccessible::installFactory(&Make_Reader);
}

} // namespace shell
