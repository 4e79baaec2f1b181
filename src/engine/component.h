// Anything that lives in a world: a controller or store placed in a scene, an item made from a
// template, or a widget inside another component. Components are always held by shared_ptr.
#pragma once

#include "engine/bindable.h"
#include "engine/event.h"
#include "engine/step.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>

namespace platform {
struct Platform;
}

namespace engine {

class Element;
class Holder;
class Random;
class World;

class Component : public Bindable, public std::enable_shared_from_this<Component> {
public:
    explicit Component(World& world) : _world(world) {}

    // Every tap arrives here as the command text that its control carries.
    virtual void Try_Canvas_Click(std::string_view /*command*/) {}

    // An inactive component is not drawn, and neither it nor anything inside it gets updates.
    // A closed canvas does not make its components inactive.
    virtual void Set_Active(bool active) { _active.Set(active); }
    [[nodiscard]] bool Is_Active() const { return _active.Get(); }
    [[nodiscard]] bool Is_Active_In_Hierarchy() const;

    // Ends the view, updates, steps and subscriptions of this component and of all inside it, at
    // once. The memory lasts to the end of the frame, and after that while anyone holds it.
    void Destroy();
    [[nodiscard]] bool Is_Destroyed() const { return _destroyed; }

    [[nodiscard]] World& Get_World() const { return _world; }

    // Where the view of this component or of an element lies in the window, y pointing down.
    // Nothing without a window, or while the view is not built.
    [[nodiscard]] std::optional<Rect> Measure(Bindable& shown) const;

    void Receive(std::string_view message, const Value& value) override;

protected:
    // Called once, when the scene is complete or the item has been made; inner widgets come first.
    virtual void Start() {}
    virtual void Update(float /*frame_time*/) {}
    virtual void On_Focus(bool /*has_focus*/) {}
    // The place to let go of shared pointers that may point back at this component.
    virtual void On_Destroy() {}

    [[nodiscard]] platform::Platform& Get_Platform() const;
    [[nodiscard]] Random& Get_Random() const;

    // Runs the step up to its first wait. It is cancelled when this component is destroyed.
    void Start_Step(Step step);

    // Follows an event until this component is destroyed. Listening to the same event again
    // replaces the handler, so set-up code can run twice without subscribing twice.
    template <class... Args, class Handler> void Listen(Event<Args...>& event, Handler handler) {
        if constexpr (std::is_invocable_v<Handler&>) {
            Keep(&event, event.Subscribe([handler](const Args&...) { handler(); }));
        } else {
            Keep(&event, event.Subscribe(std::move(handler)));
        }
    }
    template <class... Args> void Stop_Listening(Event<Args...>& event) { Keep(&event, {}); }

    // Wraps a callback for a platform service: it does nothing once this component is gone.
    template <class Callback> auto Guarded(Callback callback) {
        return [self = weak_from_this(), callback = std::move(callback)](auto&&... args) {
            if (const auto alive = self.lock(); alive && !alive->Is_Destroyed()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

    template <class T> [[nodiscard]] std::shared_ptr<T> Shared_As() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    friend class Element;
    friend class Holder;
    friend class World;
    template <class> friend class Child;

    void Keep(const void* event, Subscription subscription);
    void Adopt(std::shared_ptr<Component> child);
    void Advance(float frame_time);

    World& _world;
    Component* _parent = nullptr;
    Holder* _holder = nullptr;
    std::vector<std::shared_ptr<Component>> _children;
    std::vector<Element*> _elements;
    std::vector<std::pair<const void*, Subscription>> _subscriptions;
    Property<bool> _active{this, "active", true};
    Property<std::string> _view_name{this, "viewName"};
    bool _destroyed = false;
};

// The part of Ref<T> that does not need T.
class Lookup {
protected:
    explicit Lookup(const Component* owner) : _world(owner->Get_World()) {}

    [[nodiscard]] Component* Find(const std::type_info& type) const;
    [[nodiscard]] Component& Require(const std::type_info& type) const;

private:
    World& _world;
    mutable Component* _found = nullptr;
    mutable std::uint64_t _revision = 0;
};

// A collaborator: the scene's one component of class T, found on first use and again after a
// change of scene. T may be only forward-declared where the Ref is declared.
template <class T> class Ref : Lookup {
public:
    explicit Ref(const Component* owner) : Lookup(owner) {}

    // Null when the scene holds no T.
    [[nodiscard]] T* Get() const { return static_cast<T*>(Find(typeid(T))); }
    explicit operator bool() const { return Get() != nullptr; }

    // These throw std::logic_error when the scene holds no T.
    T& operator*() const { return static_cast<T&>(Require(typeid(T))); }
    T* operator->() const { return &**this; }
};

// A widget that is a fixed part of its owner: `Child<Chip> _label{this, "label"}` is `view.label`.
// Further arguments go to T's constructor, after the world.
template <class T> class Child final : public Binding {
public:
    template <class... Args>
    Child(Component* owner, std::string_view name, Args&&... args)
        : Binding(owner, name), _child(std::make_shared<T>(owner->Get_World(), std::forward<Args>(args)...)) {
        owner->Adopt(_child);
    }

    T& operator*() const { return *_child; }
    T* operator->() const { return _child.get(); }

    [[nodiscard]] Value Read() override { return static_cast<Bindable*>(_child.get()); }

private:
    std::shared_ptr<T> _child;
};

// Shows a component that belongs to someone else; null in the view while there is none.
class Link final : public Binding {
public:
    using Binding::Binding;

    void Set(Component* target);
    [[nodiscard]] Component* Get() const { return _target.lock().get(); }

    [[nodiscard]] Value Read() override { return static_cast<Bindable*>(Get()); }

private:
    std::weak_ptr<Component> _target;
};

} // namespace engine
