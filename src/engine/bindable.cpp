/*
 * Registers each named entry with its owner on construction and passes changes on to the owner's
 * observer, if one is set.
 */
#include "engine/bindable.h"

namespace engine {

Binding::Binding(Bindable* owner, std::string_view name) : _owner(owner), _name(name) {
    // Entries are listed in the order of member declaration, since this runs as members are
    // constructed.
    owner->_bindings.push_back(this);
}

void Binding::Notify_Owner() const {
    _owner->Notify_Observer();
}

Bindable::~Bindable() {
    if (_observer) {
        _observer->On_Released();
    }
}

void Bindable::Notify_Observer() const {
    if (_observer) {
        _observer->On_Changed();
    }
}

float As_Float(const Value& value) {
    if (const auto* whole = std::get_if<int>(&value)) {
        return static_cast<float>(*whole);
    }
    const auto* number = std::get_if<float>(&value);
    return number ? *number : 0;
}

} // namespace engine
