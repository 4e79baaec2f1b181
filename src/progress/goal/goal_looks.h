// The weekly goal's three looks, for under half, half and finished, of which one shows at a time.
#pragma once

#include "engine/elements.h"

namespace settee {

enum class Goal_Band { Under_Half, Half, Finished };

[[nodiscard]] Goal_Band Get_Goal_Band(float percent);

class Goal_Looks final : public engine::Component {
public:
    using Component::Component;

    // At once; this ends a cross-fade.
    void Show(Goal_Band band);
    // The look that is shown fades out, and then that one fades in.
    void Cross_Fade(Goal_Band band);

private:
    void Update(float frame_time) override;
    [[nodiscard]] engine::Element& Get_Look(Goal_Band band);

    static constexpr float flt_Transition_Duration_Max = 1.5f;

    engine::Element _obj_Progress{this, "early", false};
    engine::Element _obj_Progress_Half{this, "half", false};
    engine::Element _obj_Progress_Finished{this, "finished", false};
    Goal_Band _band = Goal_Band::Under_Half;
    engine::Element* _disappearing = nullptr;
    engine::Element* _appearing = nullptr;
    float _flt_Transition_Duration_Current = 0;
};

} // namespace settee
