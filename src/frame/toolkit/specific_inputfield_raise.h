// Lifts a screen's parts above the soft keyboard while its field is edited. It follows the field by itself.
// Drawn by `KeyboardLift { element: view.lifter }`, the last row of the screen's column or actions.
#pragma once

#include "engine/inputs.h"

namespace settee {

class Master_Inputfield_Raise;

class Specific_Inputfield_Raise final : public engine::Component {
public:
    // The manual lift applies when the device reports no keyboard; with a hardware one, 0 is right.
    Specific_Inputfield_Raise(engine::World& world, engine::Input& field, float manual_lift = 0)
        : Component(world), _field(field), _flt_Delta_Manual(manual_lift) {}

    // While on, the lift is repeated for as long as the field is edited.
    void Set_Enable_Inputfield(bool enabled) { _bln_Is_Enabled = enabled; }
    // Lifts after the delay, or lowers at once. Lowering does not cancel a pending lift.
    void Try_Adjusting_UI_Elements_IsRaised(bool raised);

    [[nodiscard]] float Get_Lift() const { return _lift.Get(); }

private:
    void Start() override;
    void Update(float frame_time) override;
    engine::Step Try_Raise_WithDelay();
    void Try_Raise();

    engine::Ref<Master_Inputfield_Raise> Master_Inputfield_Raise_{this};
    engine::Input& _field;
    engine::Property<float> _lift{this, "lift"};
    engine::Element _obj_Blocker{this, "blocker", false};
    float _flt_Delta_Manual;
    int _int_Raises_Pending = 0;
    bool _bln_Is_Enabled = false;
};

} // namespace settee
