/*
 * Builds the four styles as fresh values that a caller may change. Burst and Drift list their
 * ranges in full, while Shower and Fountain start from Burst and replace some, so a change to
 * Burst's sprites, colours, scale or spin reaches those two as well.
 */
#include "frame/toolkit/shape_ranges.h"

namespace settee {
namespace {

constexpr engine::Color berry{0.79f, 0.30f, 0.36f, 1};
constexpr engine::Color gold{0.91f, 0.64f, 0.23f, 1};
constexpr engine::Color pine{0.36f, 0.61f, 0.53f, 1};
constexpr engine::Color iris{0.47f, 0.42f, 0.76f, 1};
constexpr engine::Color rose{0.94f, 0.62f, 0.60f, 1};

} // namespace

Shape_Ranges Shape_Ranges::Burst() {
    return {.sprites = {Shape_Sprite::Dot, Shape_Sprite::Strip, Shape_Sprite::Heart, Shape_Sprite::Spark},
            .colors = {berry, gold, pine, iris, rose},
            .scale = {0.7f, 1.3f},
            .spawn_area = engine::Rect{0.4f, 0.3f, 0.2f, 0.08f},
            .direction_x = {-1, 1},
            .direction_y = {-1, 1},
            .speed = {140, 380},
            .spin = {-300, 300},
            .fade_distance = {120, 320},
            .fade_duration = {0.4f, 0.9f}};
}

Shape_Ranges Shape_Ranges::Shower() {
    Shape_Ranges ranges = Burst();
    // Positions grow downwards, so this strip lies just above the view, from -0.3 to 0, and the
    // shapes enter from out of sight.
    ranges.spawn_area = {0, -0.3f, 1, 0.3f};
    ranges.direction_x = {-0.2f, 0.2f};
    ranges.direction_y = {0.7f, 1};
    ranges.speed = {220, 420};
    ranges.fade_distance = {400, 800};
    ranges.fade_duration = {1.2f, 1.8f};
    return ranges;
}

Shape_Ranges Shape_Ranges::Fountain() {
    Shape_Ranges ranges = Burst();
    ranges.spawn_area = {0.35f, 0.75f, 0.3f, 0.05f};
    ranges.direction_x = {-0.7f, 0.7f};
    // Negative is upwards, so no shape sets out level or falling. The fade distance is not
    // replaced here and stays Burst's 120 to 320.
    ranges.direction_y = {-1, -0.3f};
    ranges.speed = {120, 420};
    ranges.fade_duration = {0.2f, 0.6f};
    return ranges;
}

Shape_Ranges Shape_Ranges::Drift() {
    // The spawn area is a line without height at 1.03, just below the view, and both ends of the
    // vertical direction are -1, so that part never varies.
    return {.sprites = {Shape_Sprite::Dot, Shape_Sprite::Heart, Shape_Sprite::Spark},
            .colors = {{1, 1, 1, 0.55f}},
            .scale = {1.6f, 3.2f},
            .spawn_area = engine::Rect{0, 1.03f, 1, 0},
            .direction_x = {-0.15f, 0.15f},
            .direction_y = {-1, -1},
            .speed = {50, 90},
            .spin = {-15, 15},
            .fade_distance = {150, 500},
            .fade_duration = {3, 5}};
}

} // namespace settee
