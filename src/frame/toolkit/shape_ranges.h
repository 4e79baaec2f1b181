// What a confetti generator draws its shapes from, and the styles that the app's screens use.
#pragma once

#include "frame/toolkit/specific_ui_shape.h"

#include <optional>
#include <vector>

namespace settee {

struct Shape_Ranges {
    struct Range {
        float min = 0;
        float max = 0;
    };

    std::vector<Shape_Sprite> sprites;
    // White when empty.
    std::vector<engine::Color> colors;
    Range scale;
    // Shares of the view. An area without size is one exact spot.
    std::optional<engine::Rect> spawn_area;
    Range direction_x;
    Range direction_y;
    Range speed;
    Range spin;
    Range fade_distance;
    Range fade_duration;

    // Flies outwards from the upper middle of the view: a screen's celebration.
    [[nodiscard]] static Shape_Ranges Burst();
    // Falls from the top edge over the whole view; goes well behind a burst.
    [[nodiscard]] static Shape_Ranges Shower();
    // Rises from the lower middle: the answer to a rating.
    [[nodiscard]] static Shape_Ranges Fountain();
    // Large, pale and slow, from the bottom edge: a backdrop, one shape at a time.
    [[nodiscard]] static Shape_Ranges Drift();
};

} // namespace settee
