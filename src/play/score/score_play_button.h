// The score tab's button, and the rule behind it: the next check-in is due a set time after the
// midnight with which the day of the last one began. Until then the button is blocked and counts the days.
#pragma once

#include "engine/elements.h"
#include "frame/clock/date_text.h"

namespace settee {

class Database_Threshold;
class Master_Dev;
class Master_Loc;
class Master_Mixpanel;
class Master_Score;
class Master_Timer;

class Score_Play_Button final : public engine::Component {
public:
    using Component::Component;

    // Evaluates the rule, and keeps its dates.
    [[nodiscard]] bool Get_Is_Score_Available();
    void Update_Visual();
    // For every frame of the open tab: unblocks the button once the wait is over.
    void Try_Unblock();
    void Record_Blocked();

private:
    [[nodiscard]] bool Get_Is_Wait_Over() const;
    [[nodiscard]] float Get_Duration_Until_Available() const;

    static constexpr float flt_Score_Play_Timeout = 604800;

    engine::Ref<Database_Threshold> Database_Threshold_{this};
    engine::Ref<Master_Dev> Master_Dev_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Score> Master_Score_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};

    engine::Element _obj_Button_Blocker{this, "blocker", false};
    engine::Text _obj_Timeout_Reminder{this, "waiting", false};

    // Of the last evaluation.
    Date_Time _date_now;
    Date_Time _date_end;
};

} // namespace settee
