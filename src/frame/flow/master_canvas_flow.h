// The chain of screens after a result: weekly goal, achievements, streak, rating prompt, notification prompt.
// A screen that has closed calls in here, and the first later one that has something to show opens.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Master_Canvas_Flow final : public engine::Component {
public:
    using Component::Component;

    // The activity whose result the chain follows.
    void Set_Info_Activity_Latest(Shared<Info_Activity> activity) { Info_Activity_Latest_ = std::move(activity); }
    [[nodiscard]] const Shared<Info_Activity>& Get_Info_Activity_Latest() const { return Info_Activity_Latest_; }

    void Try_Flow_Progress_Summary_Close(std::string_view from_screen);
    void Try_Flow_Weekly_Goal_Progress_Close(std::string_view from_screen);
    void Try_Flow_Achievement_Earned_Close(std::string_view from_screen);
    void Try_Flow_Streak_Close(std::string_view from_screen);

private:
    Shared<Info_Activity> Info_Activity_Latest_;
};

} // namespace settee
