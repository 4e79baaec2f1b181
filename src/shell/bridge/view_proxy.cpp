/*
 * Stands for one engine state in QML, with a property for each of its bindings. A change only
 * marks the proxy stale and queues it at the bridge; the flush then calls Refresh, which reads the
 * bindings again and signals those that differ. QML reads the cached values through qt_metacall,
 * never the state itself. The other way, report converts a QML value and hands it to the state.
 * The meta-object that names the properties is built at run time and shared by states with the
 * same binding names.
 */
#include "shell/bridge/view_proxy.h"

#include "shell/bridge/bridge.h"
#include "shell/bridge/item_model.h"

#include <QColor>
#include <QJSValue>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace shell {
namespace {

// Joins several lambdas into one visitor, so that std::visit picks the overload by the type held.
template <class... Visitors> struct Overloaded : Visitors... { using Visitors::operator()...; };
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

// A script array can arrive wrapped in a QJSValue, so that is unwrapped first and converted again
// as a plain variant.
engine::Value To_Value(const QVariant& variant) {
    if (variant.metaType() == QMetaType::fromType<QJSValue>()) {
        return To_Value(variant.value<QJSValue>().toVariant());
    }
    switch (variant.typeId()) {
    case QMetaType::Bool: return variant.toBool();
    case QMetaType::QString: return variant.toString().toStdString();
    case QMetaType::QVariantList: {
        std::vector<float> numbers;
        // An element that does not convert to a number becomes 0 and keeps its place.
        for (const QVariant& number : variant.toList()) {
            numbers.push_back(number.toFloat());
        }
        return numbers;
    }
    // Whole numbers end here too, so 3 reaches the state as 3.0f; what has no number in it becomes
    // 0.
    default: return variant.toFloat();
    }
}

// A meta-object made at run time in the layout that moc writes: for each binding a signal
// "<name>Changed" and a read-only QVariant property "<name>" that it notifies, over the calls. A screen
// that writes one is told so by QML.
class Shape {
public:
    explicit Shape(const std::vector<std::string_view>& names) {
        const auto count = static_cast<uint>(names.size());
        // Strings: the class name, the empty tag, then each name and its signal's.
        std::vector<std::string> texts{"shell::View_Proxy", ""};
        for (const auto name : names) {
            texts.emplace_back(name);
            texts.push_back(std::string(name) + "Changed");
        }
        // Each string has an offset and a length in front of the characters. Bindings a and b make
        // six strings and, with 4-byte uints, a header of 48 bytes, so the class name starts at
        // byte 48 and the empty tag, after 17 characters and a terminator, at 66.
        const std::size_t header = texts.size() * 2 * sizeof(uint);
        std::size_t size = header;
        for (const auto& text : texts) {
            size += text.size() + 1;
        }
        // Rounded up to whole uints, because the characters share the array with the offsets.
        _strings.assign((size + sizeof(uint) - 1) / sizeof(uint), 0);
        auto* chars = reinterpret_cast<char*>(_strings.data());
        std::size_t offset = header;
        for (std::size_t index = 0; index < texts.size(); ++index) {
            _strings[index * 2] = static_cast<uint>(offset);
            _strings[index * 2 + 1] = static_cast<uint>(texts[index].size());
            std::memcpy(chars + offset, texts[index].c_str(), texts[index].size() + 1);
            offset += texts[index].size() + 1;
        }

        constexpr uint header_size = 14;
        constexpr uint method_size = 6;
        const uint methods_at = header_size;
        const uint parameters_at = methods_at + count * method_size;
        const uint properties_at = parameters_at + count;
        // In order: revision, class name, then count and place of class infos, methods,
        // properties, enumerators and constructors, then flags and the signal count. For two
        // bindings the methods start at 14, their return types at 26 and the properties at 28.
        _data = {10, 0, 0, 0, count, methods_at, count, properties_at, 0, 0, 0, 0, 0, count};
        constexpr uint public_signal = 0x06;
        for (uint index = 0; index < count; ++index) {
            // Name, no arguments, where the return type is, the tag, flags, where its types start.
            _data.insert(_data.end(), {3 + index * 2, 0, parameters_at + index, 1, public_signal, count + 1 + index});
        }
        _data.insert(_data.end(), count, QMetaType::Void);
        constexpr uint readable_and_scriptable = 0x00015001;
        for (uint index = 0; index < count; ++index) {
            // Name, type, flags, the signal that notifies it, revision.
            _data.insert(_data.end(), {2 + index * 2, QMetaType::QVariant, readable_and_scriptable, index, 0});
        }
        _data.push_back(0);

        // The order has to match the type index in the method rows: the properties' types, one for
        // the class, then the signals' return types. With two bindings the void types start at 3,
        // which is count + 1.
        _types.assign(count, QMetaType::fromType<QVariant>().iface());
        _types.push_back(View_Calls::staticMetaObject.metaType().iface());
        _types.insert(_types.end(), count, QMetaType::fromType<void>().iface());

        // Holds bare pointers into the three vectors, so they must not change after this. No
        // static call function is given, since qt_metacall answers the calls.
        _meta.d = {
            &View_Calls::staticMetaObject, _strings.data(), _data.data(), nullptr, nullptr, _types.data(), nullptr};
    }

    [[nodiscard]] const QMetaObject* Get() const { return &_meta; }

private:
    std::vector<uint> _strings;
    std::vector<uint> _data;
    std::vector<const QtPrivate::QMetaTypeInterface*> _types;
    QMetaObject _meta{};
};

// Shapes are types, like the ones moc writes, and so live as long as the program: Qt Quick keeps what
// it learnt of a meta-object under its address.
const QMetaObject* Shape_Of(const engine::Bindable& state) {
    static std::mutex guard;
    static std::map<std::string, std::unique_ptr<Shape>, std::less<>> shapes;
    std::vector<std::string_view> names;
    // Each name is closed by a line break, so that ab, c and a, bc give different keys. The order
    // of the names counts as well, because an index stands for a binding.
    std::string key;
    for (const engine::Binding* binding : state.Get_Bindings()) {
        names.push_back(binding->Get_Binding_Name());
        key.append(names.back()).push_back('\n');
    }
    // Entries are never erased and each shape has its own allocation, so the pointer returned
    // stays valid after the lock is gone.
    const std::scoped_lock lock(guard);
    auto& shape = shapes[key];
    if (!shape) {
        shape = std::make_unique<Shape>(names);
    }
    return shape->Get();
}

} // namespace

void View_Calls::report(const QString& message, const QVariant& value) {
    // A report that comes after the state has gone is dropped.
    if (_state) {
        _state->Receive(message.toStdString(), To_Value(value));
    }
}

View_Proxy::View_Proxy(engine::Bindable& state, Bridge& bridge)
    : View_Calls(state, &bridge), _bridge(bridge), _shape(Shape_Of(state)) {
    // First, because links can lead back here.
    state.Set_Observer(this);
    // Filled directly instead of through Set, so no signal goes out during construction.
    _values.resize(state.Get_Bindings().size());
    for (std::size_t index = 0; index < _values.size(); ++index) {
        _values[index] = To_Variant(state.Get_Bindings()[index]->Read());
    }
}

View_Proxy::~View_Proxy() {
    // Keeps the state from calling a proxy that no longer exists.
    if (_state) {
        _state->Set_Observer(nullptr);
    }
}

void View_Proxy::Refresh() {
    // Cleared before the bindings are read, so a change made from here on queues the proxy again
    // and the bridge's loop picks it up.
    _is_stale = false;
    // Without a state the last values stay, and QML can go on reading them until the proxy is
    // deleted.
    if (!_state) {
        return;
    }
    const auto& bindings = _state->Get_Bindings();
    for (std::size_t index = 0; index < bindings.size(); ++index) {
        Set(index, To_Variant(bindings[index]->Read()));
    }
}

// Silent when the value is the same.
void View_Proxy::Set(std::size_t index, QVariant value) {
    if (_values[index] == value) {
        return;
    }
    // Stored before the signal, because a binding that answers it reads the property at once and
    // must find the new value.
    _values[index] = std::move(value);
    QMetaObject::activate(this, _shape, static_cast<int>(index), nullptr);
}

int View_Proxy::qt_metacall(QMetaObject::Call call, int id, void** arguments) {
    // The base class takes its own ids first and returns what is left; a negative id means that it
    // has dealt with the call.
    id = View_Calls::qt_metacall(call, id, arguments);
    if (id < 0) {
        return id;
    }
    // As many signals as properties, so both kinds of call count past the same number.
    const int count = static_cast<int>(_values.size());
    if (id < count) {
        const auto index = static_cast<std::size_t>(id);
        if (call == QMetaObject::InvokeMetaMethod) {
            QMetaObject::activate(this, _shape, id, nullptr);
        } else if (call == QMetaObject::ReadProperty) {
            *static_cast<QVariant*>(arguments[0]) = _values[index];
        }
    }
    // The same convention for a class further down: with three bindings, id 1 was handled here and
    // gives -2, while id 4 is passed on as 1.
    return id - count;
}

void View_Proxy::On_Changed() {
    // However many changes come between two flushes, the proxy is queued once.
    if (!std::exchange(_is_stale, true)) {
        _bridge.Note_Changed(*this);
    }
}

void View_Proxy::On_Released() {
    // From here on neither Refresh nor the destructor touches the state. Deleting the proxy is
    // left to the bridge's Collect.
    _state = nullptr;
    _bridge.Note_Released(*this);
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
                // The model is made with the first list, belongs to the proxy, and is then kept.
                // Later lists give the same pointer, so Set stays silent and the view hears of the
                // changes through the model's row signals.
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
