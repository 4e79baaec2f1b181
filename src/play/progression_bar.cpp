/*
 * Moves the fill in a straight line towards a target, a little on each frame. Move_To sets the
 * target, Advance carries it out and calls the finish callback, and Reset abandons it.
 */
#include "play/progression_bar.h"

#include <cmath>

namespace settee {

Progression_Bar::Progression_Bar(engine::Component* owner, std::string_view name, std::function<void()> on_finished)
    : Image(owner, name), _on_finished(std::move(on_finished)) {}

void Progression_Bar::Move_To(int index, int count) {
    if (count <= 0) {
        Reset();
        return;
    }
    _is_past_last_card = index >= count;
    _flt_Progression_Bar_Point_Start = Get_Fill();
    _flt_Progression_Bar_Point_Finish = static_cast<float>(index) / static_cast<float>(count);
    // A bar already at its target starts no movement, so it does not call the callback either.
    if (_flt_Progression_Bar_Point_Start != _flt_Progression_Bar_Point_Finish) {
        _bln_Is_Progression_Bar_Filling = true;
    }
}

void Progression_Bar::Reset() {
    _bln_Is_Progression_Bar_Filling = false;
    _flt_Progression_Bar_Time_Current = 0;
    Set_Fill(0);
}

void Progression_Bar::Advance(float frame_time) {
    if (!_bln_Is_Progression_Bar_Filling) {
        return;
    }
    _flt_Progression_Bar_Time_Current += frame_time;
    // From 0.2 to 0.4, half a second gives a share of 0.5 and a fill of 0.3.
    const float share = std::min(_flt_Progression_Bar_Time_Current / flt_Progression_Bar_Time_Max, 1.0f);
    Set_Fill(std::lerp(_flt_Progression_Bar_Point_Start, _flt_Progression_Bar_Point_Finish, share));
    if (share < 1) {
        return;
    }
    // Cleared before the callback, so that a movement started from there is not wiped out
    // afterwards.
    _bln_Is_Progression_Bar_Filling = false;
    _flt_Progression_Bar_Time_Current = 0;
    if (_is_past_last_card) {
        _on_finished();
    }
}

} // namespace settee
