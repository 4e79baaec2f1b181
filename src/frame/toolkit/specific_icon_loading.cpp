/*
 * Sets the fill before it plays a state, while Update_Percent moves the fill alone.
 */
#include "frame/toolkit/specific_icon_loading.h"

#include <algorithm>

namespace settee {

Specific_Icon_Loading::Specific_Icon_Loading(engine::World& world, std::function<void()> on_finished)
    : Component(world), Animator_(this, "animation",
                                  {{.name = "Hidden"},
                                   {.name = "Idle"},
                                   {.name = "Finished", .duration = 0.6f, .on_end = std::move(on_finished)}}) {}

void Specific_Icon_Loading::Update_Percent(float share) {
    // At least a tenth stays filled, so the ring is visible from the start: 0 gives 0.1, and 0.4
    // stays 0.4.
    Image_Loading_.Set_Fill(std::max(0.1f, share));
}

void Specific_Icon_Loading::Show(std::string_view state, float share) {
    Update_Percent(share);
    Animator_.Play(state);
}

} // namespace settee
