/*
 * Runs the life of a component: it takes in commands, steps, subscriptions and frame updates, and
 * one destroyed flag shuts them all off. A parent owns its children through shared pointers, while
 * the links back to parent and holder are plain pointers that Destroy clears. Lookup keeps the
 * result of a scene search until the world's revision moves on.
 */
#include "engine/component.h"

#include "engine/elements.h"
#include "engine/holder.h"
#include "engine/world.h"

#include <stdexcept>

namespace engine {

bool Component::Is_Active_In_Hierarchy() const {
    return !_destroyed && Is_Active() && (!_parent || _parent->Is_Active_In_Hierarchy());
}

void Component::Destroy() {
    // The flag is set before anything else, so a nested call, such as one from On_Destroy, returns
    // at once.
    if (std::exchange(_destroyed, true)) {
        return;
    }
    On_Destroy();
    _subscriptions.clear();
    _active.Set(false);
    // The list is emptied before the walk, so a child that erases itself from its parent's list
    // cannot disturb this loop.
    for (const auto& child : std::exchange(_children, {})) {
        child->Destroy();
    }
    if (Holder* holder = std::exchange(_holder, nullptr)) {
        holder->Remove(*this);
    }
    if (Component* parent = std::exchange(_parent, nullptr)) {
        std::erase_if(parent->_children, [this](const auto& child) { return child.get() == this; });
    }
    _world.Note_Destroyed(*this);
}

std::optional<Rect> Component::Measure(Bindable& shown) const {
    return _world.Measure(shown);
}

void Component::Receive(std::string_view message, const Value& value) {
    const auto* command = std::get_if<std::string>(&value);
    if (message == "command" && command) {
        _world.Finish_Launch();
        if (!_destroyed) {
            Try_Canvas_Click(*command);
        }
    }
}

platform::Platform& Component::Get_Platform() const {
    return _world.Get_Platform();
}

Random& Component::Get_Random() const {
    return _world.Get_Random();
}

void Component::Start_Step(Step step) {
    if (!_destroyed) {
        _world.Run(shared_from_this(), std::move(step));
    }
}

void Component::Keep(const void* event, Subscription subscription) {
    // Dropping the old entry ends its subscription, which is how the empty one from Stop_Listening
    // unsubscribes.
    std::erase_if(_subscriptions, [event](const auto& kept) { return kept.first == event; });
    if (!_destroyed) {
        _subscriptions.emplace_back(event, std::move(subscription));
    }
}

void Component::Adopt(std::shared_ptr<Component> child) {
    child->_parent = this;
    _children.push_back(std::move(child));
}

void Component::Advance(float frame_time) {
    if (_destroyed || !Is_Active_In_Hierarchy()) {
        return;
    }
    for (Element* element : _elements) {
        element->Advance(frame_time);
        // An element may run a callback, such as an animation's on_end, that destroys this
        // component; the remaining elements and Update are then skipped.
        if (_destroyed) {
            return;
        }
    }
    Update(frame_time);
}

Component* Lookup::Find(const std::type_info& type) const {
    if (_revision != _world.Get_Revision()) {
        // A null result is kept too, so an absent type is not searched for again within the same
        // revision.
        _found = _world.Find(type);
        _revision = _world.Get_Revision();
    }
    return _found;
}

Component& Lookup::Require(const std::type_info& type) const {
    Component* found = Find(type);
    if (!found) {
        throw std::logic_error(std::string("the scene holds no ") + type.name());
    }
    return *found;
}

void Link::Set(Component* target) {
    if (target != Get()) {
        _target = target ? target->weak_from_this() : std::weak_ptr<Component>();
        Notify_Owner();
    }
}

} // namespace engine
