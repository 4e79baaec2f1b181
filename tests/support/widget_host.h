// Puts a component into a running scene and starts it, so that a widget can be tried without its screen.
#pragma once

#include "engine/holder.h"
#include "engine/world.h"

namespace fake {

struct Widget_Host final : engine::Component {
    using Component::Component;

    engine::Holder widgets{this, "widgets"};
};

template <class T, class... Args> T& Host(engine::World& world, Args&&... args) {
    return *world.Add<Widget_Host>().widgets.Emplace<T>(std::forward<Args>(args)...);
}

} // namespace fake
