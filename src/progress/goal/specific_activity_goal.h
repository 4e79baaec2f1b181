// The weekly goal's item on the home screen, which is also what counts the points: every finish of a
// period goes into the goal activity's save, logs the day in the streak, and may complete the goal.
// The previous percent and the progress flag live in the item only, so a rebuild starts them afresh.
#pragma once

#include "analytics/events/goal_events.h"
#include "home/activity/specific_activity.h"
#include "progress/goal/goal_looks.h"

namespace settee {

class Database_Goal;
class Master_Achievement;
class Master_Canvas_Flow;
class Master_Goal;
class Master_Streak;

class Specific_Activity_Goal final : public Specific_Activity {
public:
    using Specific_Activity::Specific_Activity;

    void Try_Update_Goal(const Shared<Info_Activity>& finished) override;
    void Try_Canvas_Click(std::string_view command) override;
    // Without a goal it stays hidden.
    void Set_Active(bool active) override;

    [[nodiscard]] bool Get_Has_Progression_Made_Goal() const override { return _bln_Has_Progression_Made_Goal; }
    void Try_Reset_Progress_Made_Goal() override { _bln_Has_Progression_Made_Goal = false; }
    // From 0 to 1, now and before the latest gain.
    [[nodiscard]] float Get_Goal_Points_Percent_Current() const override { return _flt_Goal_Points_Percent_Current; }
    [[nodiscard]] float Get_Goal_Points_Percent_Previous() const override { return _flt_Goal_Points_Percent_Previous; }
    [[nodiscard]] float Get_Points_Percent_Current_NoLimit() const;
    // "3 of 5"; empty without a goal.
    [[nodiscard]] std::string Get_Points_Text() const;
    // Whether the latest finish had been counted before in this period.
    [[nodiscard]] bool Get_Is_Latest_Goal_Repeat() const;

    void Dev_Try_Goal_Subtract_Point() override;

private:
    void Enable_Initiate_Specific() override;
    void Try_Populate_Activity_Default() override;
    void Try_Populate_Activity_Refresh() override;
    void Enable_Initiate_Trailing_Specific() override;
    void Update_Visual() override;

    void Try_Count(const Info_Activity& finished);
    [[nodiscard]] float Get_Points_Current() const;
    void Update_Points_Percent_Current();
    void Update_Progression();
    void Try_Record_Mixpanel_Goal_Finish();
    void Try_Record_Mixpanel_Goal_Refresh();
    [[nodiscard]] analytics::Goal Describe_Goal() const;

    engine::Ref<Database_Goal> Database_Goal_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Canvas_Flow> Master_Canvas_Flow_{this};
    engine::Ref<Master_Goal> Master_Goal_{this};
    engine::Ref<Master_Streak> Master_Streak_{this};

    engine::Text _tmp_Name{this, "name"};
    engine::Text _tmp_Points{this, "points"};
    engine::Image Image_Fill_{this, "bar"};
    engine::Child<Goal_Looks> _looks{this, "looks"};

    Shared<Info_Goal> Info_Goal_;
    Shared<Info_Activity> Info_Activity_Latest_;
    bool _bln_Has_Progression_Made_Goal = false;
    float _flt_Goal_Points_Percent_Current = 0;
    float _flt_Goal_Points_Percent_Previous = 0;
};

} // namespace settee
