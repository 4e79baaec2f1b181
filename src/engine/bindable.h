// State that a view can mirror: an object with named properties. The rules write properties and
// know nothing of who draws them; the shell's bridge reads them and knows nothing of the rules.
#pragma once

#include "engine/geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Bindable;

using Value = std::variant<bool, int, float, std::string, Color, std::vector<std::string>, std::vector<float>,
                           Bindable*, std::vector<std::shared_ptr<Bindable>>>;

// One named entry of a Bindable. It is a member of its owner, and its name is a literal.
class Binding {
public:
    Binding(Bindable* owner, std::string_view name);
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
    virtual ~Binding() = default;

    [[nodiscard]] std::string_view Get_Binding_Name() const { return _name; }
    [[nodiscard]] virtual Value Read() = 0;

protected:
    void Notify_Owner() const;

private:
    Bindable* _owner;
    std::string_view _name;
};

class Bindable {
public:
    class Observer {
    public:
        virtual void On_Changed() = 0;
        virtual void On_Released() = 0;

    protected:
        ~Observer() = default;
    };

    Bindable() = default;
    Bindable(const Bindable&) = delete;
    Bindable& operator=(const Bindable&) = delete;
    virtual ~Bindable();

    [[nodiscard]] const std::vector<Binding*>& Get_Bindings() const { return _bindings; }
    [[nodiscard]] Observer* Get_Observer() const { return _observer; }
    void Set_Observer(Observer* observer) { _observer = observer; }

    // What the user or the layout did to the view comes back through here.
    virtual void Receive(std::string_view /*message*/, const Value& /*value*/) {}

protected:
    void Notify_Observer() const;

private:
    friend class Binding;

    std::vector<Binding*> _bindings;
    Observer* _observer = nullptr;
};

// A value shown by a view: `Property<bool> _selected{this, "selected"}` is `view.selected` in QML.
template <class T> class Property final : public Binding {
public:
    Property(Bindable* owner, std::string_view name, T initial = {})
        : Binding(owner, name), _value(std::move(initial)) {}

    [[nodiscard]] const T& Get() const { return _value; }

    // Answers whether the value changed.
    bool Set(T value) {
        if (_value == value) {
            return false;
        }
        _value = std::move(value);
        Notify_Owner();
        return true;
    }

    [[nodiscard]] Value Read() override { return _value; }

private:
    T _value;
};

// The number in a value from the view, which does not tell whole numbers from fractions; else 0.
[[nodiscard]] float As_Float(const Value& value);

} // namespace engine
