/*
 * Advances a piece of confetti by one frame, adding to its fading time once a limit is reached.
 */
#include "frame/toolkit/specific_ui_shape.h"

#include <algorithm>
#include <cmath>

namespace settee {

void Specific_UI_Shape::Move(float frame_time) {
    const float dx = direction_x * frame_time * speed;
    const float dy = direction_y * frame_time * speed;
    moved_x += dx;
    moved_y += dy;
    // Sums both axes without their signs: moves of 3 and -4 add 7, not 5.
    distance_current += std::abs(dx) + std::abs(dy);
    duration_current += frame_time;
    angle += spin * frame_time;
    if (distance_current >= fade_distance || duration_current >= std::min(fade_duration, flt_Duration_Max_Safety)) {
        fading_duration_current += frame_time;
    }
}

} // namespace settee
