// Shows how many characters a field has left, once its limit is near. It follows the field by itself.
// Drawn by `CharacterCounter { element: view.counter }`.
#pragma once

#include "engine/inputs.h"

namespace settee {

class Database_Threshold;

class Specific_Inputfield_Character_Counter_Misc final : public engine::Component {
public:
    Specific_Inputfield_Character_Counter_Misc(engine::World& world, engine::Input& field)
        : Component(world), _field(field) {}

    [[nodiscard]] const engine::Text& Get_Counter() const { return _tmp_Character_Counter; }

private:
    void Start() override;
    void Try_Adjust_Threshold();
    void Try_Adjust_Visibility();

    engine::Ref<Database_Threshold> Database_Threshold_{this};
    engine::Input& _field;
    engine::Text _tmp_Character_Counter{this, "remaining", false};
    float _flt_Character_Counter_Threshold_Percent = 0.1f;
    float _flt_Character_Counter_Threshold_Actual = 5;
};

} // namespace settee
