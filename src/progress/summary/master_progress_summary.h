// The first screen after a finished activity: what it did for the weekly goal, the achievements and
// the streak. A block without rows is not shown, and with no rows at all the screen stays closed.
#pragma once

#include "analytics/events/progress_events.h"
#include "engine/holder.h"
#include "engine/inputs.h"
#include "records/fwd.h"

namespace settee {

class Database_Template;
class Database_Threshold;
class Master_Achievement;
class Master_Canvas;
class Master_Canvas_Flow;
class Master_Goal;
class Master_Loc;
class Master_Mixpanel;
class Master_Streak;

class Master_Progress_Summary final : public engine::Component {
public:
    using Component::Component;

    void Open_Canvas(const Shared<Info_Activity>& activity);
    void Try_Canvas_Click(std::string_view command) override;

private:
    void Start() override;
    void Update_Visual();
    void Generate_Row(engine::Holder& block, const auto& subject);
    [[nodiscard]] analytics::Progress_Summary Get_Counts() const;

    engine::Ref<Database_Template> Database_Template_{this};
    engine::Ref<Database_Threshold> Database_Threshold_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Canvas_Flow> Master_Canvas_Flow_{this};
    engine::Ref<Master_Goal> Master_Goal_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Streak> Master_Streak_{this};

    engine::Scroll_View ScrollRect_Holder_{this, "scroll"};
    engine::Holder Transform_WeeklyGoal_Holder_{this, "goal"};
    engine::Holder Transform_Achievement_Holder_{this, "achievements"};
    engine::Holder Transform_Streak_Holder_{this, "streak"};
    engine::Text _tmp_Streak_Header{this, "streakHeader"};
    int _int_Progress_Summary_Show_Top = 3;
};

} // namespace settee
