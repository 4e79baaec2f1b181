// Keeps a canvas's content clear of notches and system bars. A screen's backdrop, which is its
// Panel_Generic_SafeArea_Misc, opts out and fills the whole display.
#pragma once

#include "engine/component.h"
#include "platform/device.h"

namespace settee {

class Canvas_Generic_SafeArea_Misc final : public engine::Component {
public:
    using Component::Component;

    void Try_Set_SafeArea();
    void Force_ReSet_SafeArea();
    void Set_SafeArea(const platform::Screen_Area& area);

    // Left, bottom, right and top, as shares of the screen from its bottom left corner.
    [[nodiscard]] const std::vector<float>& Get_Anchors() const { return _anchors.Get(); }

private:
    platform::Screen_Area Rect_LastSafeArea;
    engine::Property<std::vector<float>> _anchors{this, "anchors", {0, 0, 1, 1}};
};

} // namespace settee
