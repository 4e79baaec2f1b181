/*
 * Raises the screen by the keyboard's height while the field is edited, and blocks what lies
 * beneath. Beginning an edit starts a delayed step that measures and lifts; ending it lowers at
 * once. While enabled, each frame may start another such step, so the lift follows a keyboard that
 * changes its height.
 */
#include "frame/toolkit/specific_inputfield_raise.h"

#include "frame/toolkit/master_inputfield_raise.h"

namespace settee {

void Specific_Inputfield_Raise::Start() {
    Listen(_field.On_Begin_Edit, [this] { Try_Adjusting_UI_Elements_IsRaised(true); });
    Listen(_field.On_End_Edit, [this] { Try_Adjusting_UI_Elements_IsRaised(false); });
}

void Specific_Inputfield_Raise::Try_Adjusting_UI_Elements_IsRaised(bool raised) {
    if (raised) {
        Start_Step(Try_Raise_WithDelay());
    } else {
        _lift.Set(0);
        _obj_Blocker.Set_Active(false);
    }
}

void Specific_Inputfield_Raise::Update(float /*frame_time*/) {
    // Waits until no step is pending; otherwise every frame of the delay would start one more.
    if (_bln_Is_Enabled && _int_Raises_Pending == 0 && _field.Is_Editing() &&
        Master_Inputfield_Raise_->Get_Is_Calculated_MobileInput_Height()) {
        Start_Step(Try_Raise_WithDelay());
    }
}

// The keyboard has to be fully out before it can be measured.
engine::Step Specific_Inputfield_Raise::Try_Raise_WithDelay() {
    // A count, not a flag, because an edit that begins during a pending step adds a second one.
    ++_int_Raises_Pending;
    co_await engine::Delay(Master_Inputfield_Raise::flt_Delay_BeforeRaise);
    --_int_Raises_Pending;
    Try_Raise();
}

void Specific_Inputfield_Raise::Try_Raise() {
    // Editing may have ended during the delay, and a lift now would stay up with nothing to lower
    // it.
    if (!_field.Is_Editing()) {
        return;
    }
    Master_Inputfield_Raise_->Try_Update_MobileInput_Height();
    const float keyboard = Master_Inputfield_Raise_->Get_MobileInput_Height();
    _lift.Set(keyboard > 0 ? keyboard + Master_Inputfield_Raise::flt_Extra_Spacing : _flt_Delta_Manual);
    _obj_Blocker.Set_Active(true);
}

} // namespace settee
