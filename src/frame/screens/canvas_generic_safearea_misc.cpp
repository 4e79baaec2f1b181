/*
 * Turns the device's safe area from screen units into anchors that are shares of the screen.
 */
#include "frame/screens/canvas_generic_safearea_misc.h"

#include "platform/platform.h"

namespace settee {

void Canvas_Generic_SafeArea_Misc::Try_Set_SafeArea() {
    if (const auto area = Get_Platform().device.Get_Safe_Area(); area != Rect_LastSafeArea) {
        Set_SafeArea(area);
    }
}

// Recomputes even for an unchanged area, which picks up a new screen size.
void Canvas_Generic_SafeArea_Misc::Force_ReSet_SafeArea() {
    Set_SafeArea(Get_Platform().device.Get_Safe_Area());
}

void Canvas_Generic_SafeArea_Misc::Set_SafeArea(const platform::Screen_Area& area) {
    Rect_LastSafeArea = area;
    const auto screen = Get_Platform().device.Get_Screen();
    if (screen.width > 0 && screen.height > 0) {
        // On a screen 2000 high, an area at y 100 with height 1800 gives 0.05 and 0.95.
        _anchors.Set({area.x / screen.width, area.y / screen.height, (area.x + area.width) / screen.width,
                      (area.y + area.height) / screen.height});
    }
}

} // namespace settee
