// A named block of the score tab, which can be hidden and whose first sighting is recorded.
// Drawn by `SeenBlock { element: view.graphBlock; ... }`, a column.
#pragma once

#include "engine/component.h"

namespace settee {

class Specific_Progression_Object final : public engine::Component {
public:
    Specific_Progression_Object(engine::World& world, std::string name)
        : Component(world), _str_Name(this, "name", std::move(name)) {}

    [[nodiscard]] const std::string& Get_Name() const { return _str_Name.Get(); }
    [[nodiscard]] bool Get_Is_Active() const { return Is_Active_In_Hierarchy(); }

private:
    engine::Property<std::string> _str_Name;
};

} // namespace settee
