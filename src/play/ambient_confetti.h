// The backdrop of a play screen: now and then, one pale shape drifts up behind the card.
#pragma once

#include "frame/toolkit/specific_ui_shape_generator.h"

namespace settee {

class Ambient_Confetti final : public engine::Component {
public:
    using Component::Component;

    // Both clear what is in the air. The first shape comes on the frame after Begin.
    void Begin();
    void End();

private:
    void Update(float frame_time) override;

    // Far enough apart that the screen rests most of the time while the couple talks.
    static constexpr float _flt_Spawn_Rate_Min = 12;
    static constexpr float _flt_Spawn_Rate_Max = 24;

    engine::Child<Specific_UI_Shape_Generator> Specific_UI_Shape_Generator_{this, "generator", Shape_Ranges::Drift()};
    // Seconds to the next shape; nothing while the screen is closed.
    std::optional<float> _time_to_spawn;
};

} // namespace settee
