/*
 * Shows one of three elements and fades between them by opacity. Cross_Fade only sets two
 * pointers; Update then works through them frame by frame, the old look down to 0 and after it the
 * new one up to 1, each over the full 1.5 seconds.
 */
#include "progress/goal/goal_looks.h"

#include <algorithm>

namespace settee {

Goal_Band Get_Goal_Band(float percent) {
    if (percent >= 1) {
        return Goal_Band::Finished;
    }
    return percent >= 0.5f ? Goal_Band::Half : Goal_Band::Under_Half;
}

engine::Element& Goal_Looks::Get_Look(Goal_Band band) {
    if (band == Goal_Band::Finished) {
        return _obj_Progress_Finished;
    }
    return band == Goal_Band::Half ? _obj_Progress_Half : _obj_Progress;
}

void Goal_Looks::Show(Goal_Band band) {
    _band = band;
    _disappearing = _appearing = nullptr;
    for (engine::Element* look : {&_obj_Progress, &_obj_Progress_Half, &_obj_Progress_Finished}) {
        look->Set_Active(look == &Get_Look(band));
        look->Set_Opacity(1);
    }
}

void Goal_Looks::Cross_Fade(Goal_Band band) {
    _disappearing = &Get_Look(std::exchange(_band, band));
    _appearing = &Get_Look(band);
    _appearing->Set_Opacity(0);
    _appearing->Set_Active(true);
    _flt_Transition_Duration_Current = 0;
}

void Goal_Looks::Update(float frame_time) {
    // A reference to the pointer itself, so that clearing it below ends this half and lets the
    // next frame take up the other.
    engine::Element*& fading = _disappearing ? _disappearing : _appearing;
    if (!fading) {
        return;
    }
    _flt_Transition_Duration_Current += frame_time;
    const float share = std::min(_flt_Transition_Duration_Current / flt_Transition_Duration_Max, 1.0f);
    fading->Set_Opacity(_disappearing ? 1 - share : share);
    if (share >= 1) {
        _flt_Transition_Duration_Current = 0;
        fading = nullptr;
    }
}

} // namespace settee
