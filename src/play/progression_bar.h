// The progress bar of the play screens. It takes a second to reach each new position, and a play
// finishes only when the bar has come to rest past the last card.
#pragma once

#include "engine/elements.h"

namespace settee {

class Progression_Bar final : public engine::Image {
public:
    // `on_finished` runs once, when a movement ends with the index at the count.
    Progression_Bar(engine::Component* owner, std::string_view name, std::function<void()> on_finished);

    // Heads for index / count. A new target during a movement keeps the running second.
    // Without cards the bar is empty and never finishes.
    void Move_To(int index, int count);
    // Empties the bar and drops any movement, and with it the finish. Call it on opening and closing.
    void Reset();

private:
    void Advance(float frame_time) override;

    static constexpr float flt_Progression_Bar_Time_Max = 1;

    std::function<void()> _on_finished;
    bool _bln_Is_Progression_Bar_Filling = false;
    bool _is_past_last_card = false;
    float _flt_Progression_Bar_Time_Current = 0;
    float _flt_Progression_Bar_Point_Start = 0;
    float _flt_Progression_Bar_Point_Finish = 0;
};

} // namespace settee
