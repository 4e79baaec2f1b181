// One piece of confetti: it drifts and spins, and fades once it has come far enough or lived long enough.
#pragma once

#include "engine/geometry.h"

namespace settee {

enum class Shape_Sprite { Dot, Strip, Heart, Spark };

struct Specific_UI_Shape {
    static constexpr float flt_Fading_Duration_Max = 1;
    static constexpr float flt_Duration_Max_Safety = 120;

    Shape_Sprite sprite = Shape_Sprite::Dot;
    engine::Color color;
    float scale = 1;
    // Where it appeared, as shares of the view, and how far it has moved since, in units with y pointing down.
    float spawn_x = 0;
    float spawn_y = 0;
    float moved_x = 0;
    float moved_y = 0;
    float direction_x = 0;
    float direction_y = 0;
    float speed = 0;
    // Degrees per second, and degrees.
    float spin = 0;
    float angle = 0;
    float fade_distance = 0;
    float fade_duration = 0;
    float distance_current = 0;
    float duration_current = 0;
    float fading_duration_current = 0;

    void Move(float frame_time);
    [[nodiscard]] float Get_Alpha() const { return color.a * (1 - fading_duration_current / flt_Fading_Duration_Max); }
    [[nodiscard]] bool Get_Is_Faded() const { return fading_duration_current >= flt_Fading_Duration_Max; }
};

} // namespace settee
