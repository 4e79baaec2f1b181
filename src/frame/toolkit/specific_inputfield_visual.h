// Turns whatever is typed into a field into capitals. It draws nothing.
#pragma once

#include "engine/inputs.h"
#include "engine/text.h"

namespace settee {

class Specific_Inputfield_Visual final : public engine::Component {
public:
    Specific_Inputfield_Visual(engine::World& world, engine::Input& field) : Component(world), _field(field) {}

private:
    void Start() override {
        Listen(_field.On_Value_Changed, [this] { _field.Set_Text(engine::Upper(_field.Get_Text())); });
    }

    engine::Input& _field;
};

} // namespace settee
