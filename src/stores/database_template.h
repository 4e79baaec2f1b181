// Hands out item templates by name. Each area defines its own in src/app/areas/.
#pragma once

#include "engine/world.h"

namespace settee {

class Database_Template final : public engine::Component {
public:
    using Component::Component;

    // Null when there is no such template; Holder::Instantiate then makes nothing.
    [[nodiscard]] const engine::Template* Get_Template(std::string_view name) const {
        return Get_World().Find_Template(name);
    }
    [[nodiscard]] bool Get_Exists_Template(std::string_view name) const { return Get_Template(name) != nullptr; }
};

} // namespace settee
