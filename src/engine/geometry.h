// Colours and rectangles as plain values.
#pragma once

namespace engine {

// Channels run from 0 to 1. The default, fully transparent, leaves the choice to the theme.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // True only for an overlap of positive area.
    [[nodiscard]] bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

} // namespace engine
