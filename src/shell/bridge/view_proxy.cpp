#include "shell/bridge/view_proxy.h"

#include "shell/bridge/bridge.h"
#include "shell/bridge/item_model.h"

#include <QColor>
#include <QJSValue>

namespace shell {
namespace {

template <class... Visitors> struct Overloaded : Visitors... { using Visitors::operator()...; };
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

QString Key_Of(const engine::Binding& binding) {
    return QString::fromLatin1(binding.Get_Binding_Name());
}

engine::Value To_Value(const QVariant& variant) {
    if (variant.metaType() == QMetaType::fromType<QJSValue>()) {
        return To_Value(variant.value<QJSValue>().toVariant());
    }
    switch (variant.typeId()) {
    case QMetaType::Bool: return variant.toBool();
    case QMetaType::QString: return variant.toString().toStdString();
    case QMetaType::QVariantList: {
        std::vector<float> numbers;
        for (const QVariant& number : variant.toList()) {
            numbers.push_back(number.toFloat());
        }
        return numbers;
    }
    default: return variant.toFloat();
    }
}

} // namespace

View_Proxy::View_Proxy(engine::Bindable& state, Bridge& bridge)
    : QQmlPropertyMap(this, &bridge), _state(&state), _bridge(bridge) {
    // First, because links can lead back here.
    state.Set_Observer(this);
    QVariantHash values;
    for (engine::Binding* binding : state.Get_Bindings()) {
        values.insert(Key_Of(*binding), To_Variant(binding->Read()));
    }
    insert(values);
}

View_Proxy::~View_Proxy() {
    if (_state) {
        _state->Set_Observer(nullptr);
    }
}

void View_Proxy::report(const QString& message, const QVariant& value) {
    if (_state) {
        _state->Receive(message.toStdString(), To_Value(value));
    }
}

void View_Proxy::Refresh() {
    _is_stale = false;
    if (!_state) {
        return;
    }
    for (engine::Binding* binding : _state->Get_Bindings()) {
        // The map stays silent when the value is the same.
        insert(Key_Of(*binding), To_Variant(binding->Read()));
    }
}

void View_Proxy::On_Changed() {
    if (!std::exchange(_is_stale, true)) {
        _bridge.Note_Changed(*this);
    }
}

void View_Proxy::On_Released() {
    _state = nullptr;
    _bridge.Note_Released(*this);
}

QVariant View_Proxy::updateValue(const QString& key, const QVariant& /*input*/) {
    qWarning("A screen may not write the view's \"%s\"; it reports or sends a command", qUtf8Printable(key));
    return value(key);
}

QVariant View_Proxy::To_Variant(const engine::Value& value) {
    return std::visit(
        Overloaded{
            [](bool flag) { return QVariant(flag); },
            [](int whole) { return QVariant(whole); },
            [](float number) { return QVariant(double{number}); },
            [](const std::string& text) { return QVariant(QString::fromStdString(text)); },
            [](const engine::Color& color) { return QVariant(QColor::fromRgbF(color.r, color.g, color.b, color.a)); },
            [](const std::vector<std::string>& texts) {
                QStringList list;
                std::ranges::transform(texts, std::back_inserter(list), QString::fromStdString);
                return QVariant(list);
            },
            [](const std::vector<float>& numbers) { return QVariant(QVariantList(numbers.begin(), numbers.end())); },
            [this](engine::Bindable* inner) { return QVariant::fromValue<QObject*>(_bridge.Proxy_Of(inner)); },
            [this](const std::vector<std::shared_ptr<engine::Bindable>>& items) {
                if (!_items) {
                    _items = new Item_Model(_bridge, this);
                }
                _items->Follow(items);
                return QVariant::fromValue<QObject*>(_items);
            },
        },
        value);
}

} // namespace shell
