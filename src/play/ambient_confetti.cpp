/*
 * Counts an optional timer down by the frame time and, once it reaches zero or less, releases one
 * shape and draws a random wait for the next.
 */
#include "play/ambient_confetti.h"

#include "engine/random.h"

namespace settee {

void Ambient_Confetti::Begin() {
    Specific_UI_Shape_Generator_->Clear_Old();
    // Zero still counts as set, so Update spawns on its next call instead of returning early.
    _time_to_spawn = 0;
}

void Ambient_Confetti::End() {
    Specific_UI_Shape_Generator_->Clear_Old();
    _time_to_spawn.reset();
}

void Ambient_Confetti::Update(float frame_time) {
    if (!_time_to_spawn) {
        return;
    }
    *_time_to_spawn -= frame_time;
    if (*_time_to_spawn <= 0) {
        Specific_UI_Shape_Generator_->Generate_Shape(1);
        _time_to_spawn = Get_Random().Between(_flt_Spawn_Rate_Min, _flt_Spawn_Rate_Max);
    }
}

} // namespace settee
