/*
 * Moves two bars from where Fill places them to their ends. Fill resets the clock and shows the
 * look of the starting percent, and Update then advances whichever bar still has a way to go. The
 * main bar's last step starts the change of look.
 */
#include "progress/goal/goal_meter.h"

#include <algorithm>

namespace settee {

void Goal_Meter::Fill(float previous, float current, float overflow) {
    _flt_Fill_Previous = previous;
    _flt_Fill_Current = current;
    _flt_Fill_Current_Completion_Over = overflow;
    _flt_Filling_Duration_Current = 0;
    _bln_Needs_Filling = previous < 1;
    _bln_Needs_Filling_Completion_Over = overflow > 0;
    Image_Fill_.Set_Fill(previous);
    Image_Fill_Completion_Over_.Set_Fill(0);
    _looks->Show(Get_Goal_Band(previous));
}

void Goal_Meter::Update(float frame_time) {
    if (_bln_Needs_Filling_Completion_Over) {
        Advance_Overflow(frame_time);
    }
    if (_bln_Needs_Filling) {
        Advance_Fill(frame_time);
    }
}

void Goal_Meter::Advance_Overflow(float frame_time) {
    _flt_Filling_Duration_Current += frame_time;
    const float end = std::min(_flt_Fill_Current_Completion_Over, 1.0f);
    // The pace follows the whole overflow, but the bar stops when full: an overflow of 2 gets
    // there at 0.5 on the clock.
    const float fill = _flt_Filling_Duration_Current / flt_Filling_Duration_Max * _flt_Fill_Current_Completion_Over;
    Image_Fill_Completion_Over_.Set_Fill(std::min(fill, end));
    _bln_Needs_Filling_Completion_Over = fill < end;
}

void Goal_Meter::Advance_Fill(float frame_time) {
    _flt_Filling_Duration_Current += frame_time;
    const float share = _flt_Filling_Duration_Current / flt_Filling_Duration_Max;
    const float fill = _flt_Fill_Previous + share * (_flt_Fill_Current - _flt_Fill_Previous);
    Image_Fill_.Set_Fill(std::min(fill, _flt_Fill_Current));
    _bln_Needs_Filling = fill < _flt_Fill_Current;
    // Compared with the starting band, so 0.4 to 0.6 fades to another look, while 0.6 to 0.8 keeps
    // the one it has.
    if (const auto band = Get_Goal_Band(_flt_Fill_Current);
        !_bln_Needs_Filling && band > Get_Goal_Band(_flt_Fill_Previous)) {
        _looks->Cross_Fade(band);
    }
}

} // namespace settee
