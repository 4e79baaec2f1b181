// The chain of screens after a result: weekly goal, achievements, streak, rating prompt, notification prompt.
// A screen that has closed calls in here, and the first later one that has something to show opens.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Master_Achievement;
class Master_Achievement_Earned;
class Master_Goal;
class Master_Notifications_Prompt;
class Master_RateUs;
class Master_Streak;

class Master_Canvas_Flow final : public engine::Component {
public:
    using Component::Component;

    // The activity whose result the chain follows.
    void Set_Info_Activity_Latest(Shared<Info_Activity> activity) { Info_Activity_Latest_ = std::move(activity); }
    [[nodiscard]] const Shared<Info_Activity>& Get_Info_Activity_Latest() const { return Info_Activity_Latest_; }

    // Each tries its own step and otherwise hands on to the next. A step whose condition holds ends the
    // chain, even when its screen then declines to open.
    void Try_Flow_Progress_Summary_Close(std::string_view from_screen);
    void Try_Flow_Weekly_Goal_Progress_Close(std::string_view from_screen);
    void Try_Flow_Achievement_Earned_Close(std::string_view from_screen);
    void Try_Flow_Streak_Close(std::string_view from_screen);

private:
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Achievement_Earned> Master_Achievement_Earned_{this};
    engine::Ref<Master_Goal> Master_Goal_{this};
    engine::Ref<Master_Notifications_Prompt> Master_Notifications_Prompt_{this};
    engine::Ref<Master_RateUs> Master_RateUs_{this};
    engine::Ref<Master_Streak> Master_Streak_{this};
    Shared<Info_Activity> Info_Activity_Latest_;
};

} // namespace settee
