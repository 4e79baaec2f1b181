/*
 * Rolls random shapes from a set of ranges, moves them each frame and sends the remaining ones to
 * the view as one flat list of numbers. Enable_Initiate checks the ranges and sets the flag that
 * Generate_Shape reads, so nothing is made until the check has passed. Generating, clearing and
 * updating change _shapes first and then call Publish, which rebuilds the whole list.
 */
#include "frame/toolkit/specific_ui_shape_generator.h"

#include "engine/random.h"

namespace settee {
namespace {

// Equal bounds pass and pin the value. A NaN bound fails, because comparing with it gives false.
bool Is_Ordered(Shape_Ranges::Range range) {
    return range.min <= range.max;
}

bool Is_Magnitude(Shape_Ranges::Range range) {
    return range.min >= 0 && Is_Ordered(range);
}

// The list must not be empty, as it would then have no valid index. Callers check this before they
// pick.
template <class T> T Pick(engine::Random& random, const std::vector<T>& choices) {
    return choices[static_cast<std::size_t>(random.Below(static_cast<int>(choices.size())))];
}

} // namespace

Specific_UI_Shape_Generator::Specific_UI_Shape_Generator(engine::World& world, Shape_Ranges ranges)
    : Component(world), _ranges(std::move(ranges)) {}

void Specific_UI_Shape_Generator::Enable_Initiate() {
    // Generate_Shape_Specific dereferences spawn_area without a test and relies on this one.
    // Directions and spin may run below zero, while scale, speed and the fade values may not.
    _bln_Passed_Safety = _ranges.spawn_area && Is_Magnitude(_ranges.scale) && Is_Ordered(_ranges.direction_x) &&
                         Is_Ordered(_ranges.direction_y) && Is_Magnitude(_ranges.speed) && Is_Ordered(_ranges.spin) &&
                         Is_Magnitude(_ranges.fade_distance) && Is_Magnitude(_ranges.fade_duration);
}

void Specific_UI_Shape_Generator::Generate_Shape(int amount) {
    if (!_bln_Passed_Safety || _ranges.sprites.empty()) {
        return;
    }
    for (int i = 0; i < amount; ++i) {
        Generate_Shape_Specific();
    }
    // Publishing after the loop sends a burst of 50 shapes as one list instead of 50 growing ones.
    Publish();
}

void Specific_UI_Shape_Generator::Generate_Shape_Specific() {
    engine::Random& random = Get_Random();
    const auto draw = [&random](Shape_Ranges::Range range) { return random.Between(range.min, range.max); };
    // A drawn scale of 0 becomes 1, so a range of 0 to 0 gives each shape its natural size.
    const auto or_natural = [](float scale) { return scale > 0 ? scale : 1; };
    const engine::Rect area = *_ranges.spawn_area;
    _shapes.push_back({.sprite = Pick(random, _ranges.sprites),
                       .color = _ranges.colors.empty() ? engine::Color{1, 1, 1, 1} : Pick(random, _ranges.colors),
                       .scale = or_natural(draw(_ranges.scale)),
                       .spawn_x = draw({area.x, area.x + area.width}),
                       .spawn_y = draw({area.y, area.y + area.height}),
                       .direction_x = draw(_ranges.direction_x),
                       .direction_y = draw(_ranges.direction_y),
                       .speed = draw(_ranges.speed),
                       .spin = draw(_ranges.spin),
                       .fade_distance = draw(_ranges.fade_distance),
                       .fade_duration = draw(_ranges.fade_duration)});
}

void Specific_UI_Shape_Generator::Clear_Old() {
    _shapes.clear();
    Publish();
}

void Specific_UI_Shape_Generator::Update(float frame_time) {
    // The empty list has already been published by the call that removed the last shape.
    if (_shapes.empty()) {
        return;
    }
    for (Specific_UI_Shape& shape : _shapes) {
        shape.Move(frame_time);
    }
    // Erasing after the move keeps a shape that fades in this step out of the list published
    // below.
    std::erase_if(_shapes, [](const Specific_UI_Shape& shape) { return shape.Get_Is_Faded(); });
    Publish();
}

void Specific_UI_Shape_Generator::Publish() {
    std::vector<float> numbers;
    for (const Specific_UI_Shape& shape : _shapes) {
        // Each shape takes eleven numbers in this fixed order, so the third shape starts at index
        // 22. A change here must be matched where the view reads them.
        numbers.insert(numbers.end(),
                       {static_cast<float>(shape.sprite), shape.spawn_x, shape.spawn_y, shape.moved_x, shape.moved_y,
                        shape.scale, shape.angle, shape.color.r, shape.color.g, shape.color.b, shape.Get_Alpha()});
    }
    _numbers.Set(std::move(numbers));
}

} // namespace settee
