// The moving part of the goal progress screen: a bar, a second one for what exceeds the goal, and the
// look, which changes once the bar has come to rest in a higher band.
#pragma once

#include "progress/goal/goal_looks.h"

namespace settee {

class Goal_Meter final : public engine::Component {
public:
    using Component::Component;

    // Starts at the previous percent. The overflow is the share of the goal by which it is exceeded.
    void Fill(float previous, float current, float overflow);
    [[nodiscard]] float Get_Fill_Current() const { return _flt_Fill_Current; }

private:
    void Update(float frame_time) override;
    void Advance_Overflow(float frame_time);
    void Advance_Fill(float frame_time);

    static constexpr float flt_Filling_Duration_Max = 1;

    engine::Image Image_Fill_{this, "bar"};
    engine::Image Image_Fill_Completion_Over_{this, "overflow"};
    engine::Child<Goal_Looks> _looks{this, "looks"};
    float _flt_Fill_Previous = 0;
    float _flt_Fill_Current = 0;
    float _flt_Fill_Current_Completion_Over = 0;
    // Both bars add to this one clock, so together they move twice as fast.
    float _flt_Filling_Duration_Current = 0;
    bool _bln_Needs_Filling = false;
    bool _bln_Needs_Filling_Completion_Over = false;
};

} // namespace settee
