/*
 * Shows one subject in a row and moves its bar from the old share to the new one. The chosen
 * Enable_Initiate overload switches on one child, and Try_Canvas_Click later reads which child is
 * active to pick the screen to open. Goals and tiered achievements go on through Start_Filling to
 * Update, which moves the bar frame by frame; a streak has no bar.
 */
#include "progress/summary/specific_progress_visual.h"

#include "analytics/master_mixpanel.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/master_achievement_detail.h"
#include "progress/goal/master_goal_explanation.h"
#include "progress/goal/specific_activity_goal.h"
#include "progress/streak/master_streak.h"
#include "records/info_activity.h"

#include <cmath>

namespace settee {

// Switches off all three kinds, so it must run before Enable_Initiate; run afterwards, it would
// hide the chosen child and leave taps without a target.
void Specific_Progress_Visual::Start() {
    _goal_looks->Set_Active(false);
    _badge->Set_Active(false);
    _week->Set_Active(false);
}

void Specific_Progress_Visual::Enable_Initiate(const Specific_Activity_Goal& goal) {
    // A goal without a save hides the whole row, though the rest is still filled in.
    Set_Active(goal.Get_Info_Save() != nullptr);
    Info_Activity_WeeklyGoal_ = goal.Get_Info();
    const float current = goal.Get_Goal_Points_Percent_Current();
    _goal_looks->Set_Active(true);
    _goal_looks->Show(Get_Goal_Band(current));
    _tmp_Amount.Set_Text(goal.Get_Points_Text());
    _tmp_Amount_Heard.Set_Text(goal.Get_Points_Text());
    // A goal whose item reports no earlier progression fills from 0. Despite their names, the
    // percent values serve as shares, with 1 for a full bar.
    Start_Filling(goal.Get_Has_Progression_Made_Goal() ? goal.Get_Goal_Points_Percent_Previous() : 0, current);
}

void Specific_Progress_Visual::Enable_Initiate(const Shared<Info_Achievement_Save>& save) {
    _achievement = Achievement_Binding::Of(save, *Database_Achievement_);
    Set_Active(Is_Present(_achievement.info));
    // Leaving here keeps the badge off, so an active badge means that the info was found, and the
    // tap handler relies on that.
    if (!Is_Active()) {
        return;
    }
    _badge->Set_Active(true);
    _badge->Update_Visual(_achievement);
    // Without tiers there is nothing to measure against, so the row shows the badge alone, with no
    // amount and no bar.
    if (_achievement.Get_Tier_Count() == 0) {
        return;
    }
    const float threshold = Master_Achievement_->Get_Requirement_Amount_Next(save);
    const auto share = [threshold](float value) {
        // With a threshold of 20, values of 5 and 12 give 0.25 and 0.6, and 25 is held at 1. A
        // threshold of zero or less counts as reached, which also avoids dividing by zero.
        return threshold > 0 ? std::clamp(value / threshold, 0.0f, 1.0f) : 1;
    };
    _tmp_Amount.Set_Text(Master_Achievement_->Get_Progress_Text(save));
    _tmp_Amount_Heard.Set_Text(Master_Achievement_->Get_Progress_Heard(save));
    // A complete achievement ends at a full bar whatever the next requirement is.
    Start_Filling(share(save->flt_Value_Previous), _achievement.Get_Is_Complete() ? 1 : share(save->flt_Value_Current));
}

// Start_Filling is not called, so the filling flag stays false and Update returns at once.
void Specific_Progress_Visual::Enable_Initiate(streak::Run run) {
    _week->Set_Active(true);
    _week->Update_Visual_Days(run);
}

// Meant for one fill per row: the elapsed time starts at 0 with the row and is not reset here. The
// old share is drawn at once, so the bar stands in the right place before the first Update.
void Specific_Progress_Visual::Start_Filling(float previous, float current) {
    _flt_Fill_Amount_Previous = previous;
    _flt_Fill_Amount_Current = current;
    _bln_Is_Progression_Bar_Filling = true;
    Image_Fill_.Set_Active(true);
    Image_Fill_.Set_Fill(previous);
}

void Specific_Progress_Visual::Update(float frame_time) {
    if (!_bln_Is_Progression_Bar_Filling) {
        return;
    }
    _flt_Progression_Bar_Time_Current += frame_time;
    // The cap at 1 keeps a long last frame from carrying the bar past its target. A move from 0.2
    // to 0.6 stands at 0.3 after half a second, a quarter of the time.
    const float share = std::min(_flt_Progression_Bar_Time_Current / flt_Progression_Bar_Time_Max, 1.0f);
    Image_Fill_.Set_Fill(std::lerp(_flt_Fill_Amount_Previous, _flt_Fill_Amount_Current, share));
    // Cleared in the very frame that reaches the end, so the celebration below cannot come twice
    // for one fill.
    _bln_Is_Progression_Bar_Filling = share < 1;
    // Confetti needs a bar that ends full and has moved: 0.7 to 1 celebrates, 1 to 1 and 0.2 to
    // 0.6 do not.
    if (share >= 1 && _flt_Fill_Amount_Current >= 1 && _flt_Fill_Amount_Previous != _flt_Fill_Amount_Current) {
        _celebration->Generate_Shape(int_Spawn_Shape_Count);
    }
}

void Specific_Progress_Visual::Try_Canvas_Click(std::string_view command) {
    if (command != "Open_Information") {
        return;
    }
    // The active child stands for the row's kind, and each branch uses only what the matching
    // Enable_Initiate stored.
    if (_goal_looks->Is_Active()) {
        Master_Mixpanel_->Record_Event_Progress_Summary_Information(
            {.Progress_Summary_Information_Name = Info_Activity_WeeklyGoal_->str_Mixpanel_Name,
             .Progress_Summary_Information_Is_WeeklyGoal = true});
        Master_Goal_Explanation_->Open_Canvas(Info_Activity_WeeklyGoal_, str_FromScreen);
    } else if (_badge->Is_Active()) {
        Master_Mixpanel_->Record_Event_Progress_Summary_Information(
            {.Progress_Summary_Information_Name = _achievement.info->str_Mixpanel_Name,
             .Progress_Summary_Information_Is_Achievement = true});
        Master_Achievement_Detail_->Try_Open_Achievement_Detail(_achievement.info, _achievement.save, str_FromScreen,
                                                                0);
    } else if (_week->Is_Active()) {
        Master_Mixpanel_->Record_Event_Progress_Summary_Information(
            {.Progress_Summary_Information_Name = "Streak", .Progress_Summary_Information_Is_Streak = true});
        Master_Streak_->Open_Canvas(std::string(str_FromScreen), true);
    }
}

} // namespace settee
