/*
 * Turns finished activities into goal points and keeps the bar, the text and the reported events
 * in step with them. Populating settles which goal applies: the one noted in the activity's save
 * or, on a refresh, the next one from Master_Goal_. A finish then enters through Try_Update_Goal
 * and is appended to a tally list in Info_Activity_Save_, after which Update_Progression works out
 * the percent again. Points are not stored in the item but derived from those lists by goal_tally,
 * so whatever changes a list has to recompute the percent as well.
 */
#include "progress/goal/specific_activity_goal.h"

#include "analytics/master_mixpanel.h"
#include "frame/clock/master_timer.h"
#include "frame/flow/master_canvas_flow.h"
#include "frame/texts/master_loc.h"
#include "platform/platform.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/triggers.h"
#include "progress/amount_text.h"
#include "progress/goal/goal_tally.h"
#include "progress/goal/master_goal.h"
#include "progress/goal/master_goal_explanation.h"
#include "progress/streak/master_streak.h"
#include "stores/database_goal.h"
#include "stores/database_refresh_rate.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

float Whole_Days_Between(std::string_view from, std::string_view to) {
    return Master_Timer::Try_Convert_Seconds_To_Days_RoundUp(
        Master_Timer::Get_Duration_Between_FromDate_ToDate(from, to), true);
}

} // namespace

void Specific_Activity_Goal::Enable_Initiate_Specific() {
    Set_Is_Legit_Initiate_Specific(Get_Is_Type_Activity("Goal"));
}

// With no refresh rate named, the goal and its tally start over at each populate instead of being
// carried on from the save.
void Specific_Activity_Goal::Try_Populate_Activity_Default() {
    if (Info_Activity_->str_RefreshRate_Name.empty()) {
        Try_Populate_Activity_Refresh();
        return;
    }
    Info_Goal_ = Database_Goal_->Get_Info_ViaID(Info_Activity_Save_->int_Last_Known_Applicable_ID);
    // A goal that has been disabled since it was picked makes way for the next one. One that is no
    // longer found is left as it is, and Set_Active then keeps the item hidden.
    if (Is_Present(Info_Goal_) && !Info_Goal_->bln_Is_Enabled) {
        Try_RefreshRate_Next();
    }
}

void Specific_Activity_Goal::Enable_Initiate_Trailing_Specific() {
    Update_Points_Percent_Current();
    // Both percents start equal, so points that were already in the save do not look like a fresh
    // gain.
    _flt_Goal_Points_Percent_Previous = _flt_Goal_Points_Percent_Current;
    Set_Is_Legit_Initiate_Trailing_Specific(true);
}

void Specific_Activity_Goal::Set_Active(bool active) {
    Specific_Activity::Set_Active(active && Is_Present(Info_Goal_));
}

void Specific_Activity_Goal::Try_Populate_Activity_Refresh() {
    Info_Activity_Save& save = *Info_Activity_Save_;
    save.str_Last_Known_Date_Start = Master_Timer_->Get_Now_withTime(false);
    // An id of 0 means that no goal has been given out yet, so the first period adds nothing to
    // the list. The old id is filed whether or not its goal was reached, and before the next
    // assignment overwrites it.
    if (save.int_Last_Known_Applicable_ID != 0) {
        save.lstint_Completed_Applicable_ID.push_back(save.int_Last_Known_Applicable_ID);
    }
    save.int_Last_Known_Applicable_ID = Master_Goal_->Get_GoalID_Next_ViaActivity(Info_Activity_);
    goal_tally::Clear(save);
    // Saved before the lookup, so the new period is kept even if no goal is found for it.
    Database_Profile_->Try_Save_File();

    _flt_Goal_Points_Percent_Current = _flt_Goal_Points_Percent_Previous = 0;
    Info_Goal_ = Database_Goal_->Get_Info_ViaID(save.int_Last_Known_Applicable_ID);
    // The return matters as much as the hiding: the refresh event below reads Info_Goal_ through
    // Describe_Goal, which does not check it.
    if (!Is_Present(Info_Goal_)) {
        Set_Active(false);
        return;
    }
    Update_Visual();
    Try_Record_Mixpanel_Goal_Refresh();
}

// The latest activity is replaced even by an absent one, after which Get_Is_Latest_Goal_Repeat has
// nothing to judge by.
void Specific_Activity_Goal::Try_Update_Goal(const Shared<Info_Activity>& finished) {
    Info_Activity_Latest_ = finished;
    if (!Is_Present(finished) || !Info_Activity_Save_) {
        return;
    }
    const Save_Batch batch(*Database_Profile_);
    // A hidden item has had no frame in which to notice that its period has ended.
    Specific_Activity::Update(0);
    // Counting comes after that update, because a refresh clears the lists and would take this
    // finish with it.
    Try_Count(*finished);
    if (_bln_Has_Progression_Made_Goal) {
        Master_Streak_->Try_Add_New_Date_To_Latest_Streak_Set(Master_Timer_->Get_Now_withTime(true));
        Update_Progression();
    }
}

// A check-in has no activity save: its record carries the score's id.
void Specific_Activity_Goal::Try_Count(const Info_Activity& finished) {
    // A null list means that this type of activity earns no points.
    std::vector<int>* counted = goal_tally::Get_List(*Info_Activity_Save_, finished.str_Type_Activity);
    // The check-in case is told by the address of the list, not by the type's name, so Get_List
    // must hand out the save's own member.
    const bool is_check_in = counted == &Info_Activity_Save_->lstint_Goal_Completed_Score_ID;
    const auto save = Database_Profile_->Get_Activity_Save_ViaID(finished.int_ID);
    if (counted && (is_check_in || save)) {
        // An id may be added again: repeats stay in the list, and Get_Is_Latest_Goal_Repeat relies
        // on finding them there.
        counted->push_back(is_check_in ? finished.int_ID : save->int_Last_Known_Applicable_ID);
        _bln_Has_Progression_Made_Goal = true;
        Database_Profile_->Try_Save_File();
    }
}

// The order is fixed: the old percent is put aside before it is overwritten, and the finish check
// needs the new one.
void Specific_Activity_Goal::Update_Progression() {
    _flt_Goal_Points_Percent_Previous = _flt_Goal_Points_Percent_Current;
    Update_Points_Percent_Current();
    Try_Record_Mixpanel_Goal_Finish();
    Update_Visual();
}

float Specific_Activity_Goal::Get_Points_Current() const {
    return Is_Present(Info_Goal_) ? goal_tally::Get_Points(*Info_Activity_Save_, *Info_Goal_) : 0;
}

// No goal and a target of 0 both give 0, which avoids the division and means that such a goal
// cannot count as finished.
float Specific_Activity_Goal::Get_Points_Percent_Current_NoLimit() const {
    const float target = Is_Present(Info_Goal_) ? Info_Goal_->flt_Points_To_Complete : 0;
    return target != 0 ? Get_Points_Current() / target : 0;
}

// Extra points do not overfill the bar: 6 points for a target of 5 give 1.2 without the limit and
// 1 here.
void Specific_Activity_Goal::Update_Points_Percent_Current() {
    _flt_Goal_Points_Percent_Current = std::clamp(Get_Points_Percent_Current_NoLimit(), 0.0f, 1.0f);
}

bool Specific_Activity_Goal::Get_Is_Latest_Goal_Repeat() const {
    if (!Info_Activity_Save_ || !Info_Activity_Latest_) {
        return false;
    }
    const auto* counted = goal_tally::Get_List(*Info_Activity_Save_, Info_Activity_Latest_->str_Type_Activity);
    // The last entry stands for the latest finish, so its id turning up twice means a repeat: 4,
    // 7, 4 is one, 4, 7 is not.
    return counted && !counted->empty() && std::ranges::count(*counted, counted->back()) > 1;
}

std::string Specific_Activity_Goal::Get_Points_Text() const {
    if (!Is_Present(Info_Goal_)) {
        return {};
    }
    const auto& device = Get_Platform().device;
    return Master_Loc_->Format("Goal_Points"_loc, {Amount_Text(Get_Points_Current(), device),
                                                   Amount_Text(Info_Goal_->flt_Points_To_Complete, device)});
}

// The points text is worked out afresh, but the bar and the band use the stored percent. Update
// that first, or they disagree with the text.
void Specific_Activity_Goal::Update_Visual() {
    _tmp_Name.Set_Text(Master_Loc_->Get_Value(Info_Activity_->str_Name_Loc));
    _tmp_Points.Set_Text(Get_Points_Text());
    Image_Fill_.Set_Fill(_flt_Goal_Points_Percent_Current);
    _looks->Show(Get_Goal_Band(_flt_Goal_Points_Percent_Current));
}

void Specific_Activity_Goal::Try_Canvas_Click(std::string_view command) {
    if (command == "Open_Goal_Explanation") {
        const auto screen = Make<Info_Activity>({.int_ID = Master_Goal_Explanation::int_ActivityID_No_Result,
                                                 .str_Mixpanel_Name = "Screen_ThisWeek",
                                                 .str_Type_Activity = "Screen"});
        Master_Goal_->Try_Open_Goal_Explanation_ViaInfoActivity(screen, Get_Screen_Name());
    } else {
        Master_Canvas_Flow_->Set_Info_Activity_Latest(Info_Activity_);
    }
}

void Specific_Activity_Goal::Try_Record_Mixpanel_Goal_Finish() {
    Info_Activity_Save& save = *Info_Activity_Save_;
    // The flag is kept in the save, so a finished goal is not reported again after a restart. The
    // percent is capped at 1, so points beyond the target pass this test just as an exact hit
    // does.
    if (save.bln_Goal_Mixpanel_Recorded || _flt_Goal_Points_Percent_Current < 1) {
        return;
    }
    Master_Achievement_->Try_Trigger_Achievement(trigger::Goal_Finish);
    save.bln_Goal_Mixpanel_Recorded = true;
    Database_Profile_->Try_Save_File();
    const float days = Whole_Days_Between(save.str_Last_Known_Date_Start, Master_Timer_->Get_Now_withTime(true));
    Master_Mixpanel_->Record_Event_Goal_Finished(Describe_Goal(), goal_tally::Get_Completion(save, days));
    Master_Mixpanel_->Set_User_Goal_Finish_Count(static_cast<float>(goal_tally::Get_Order(save)));
}

void Specific_Activity_Goal::Try_Record_Mixpanel_Goal_Refresh() {
    const auto rate = Database_Refresh_Rate_->Get_Info_ViaName(Info_Activity_->str_RefreshRate_Name);
    const std::string start = Master_Timer_->Get_Start_Date_viaRefreshRate(rate);
    if (Master_Timer::Get_Is_Error_Date(start)) {
        return;
    }
    // The start plus the rate's duration is the end of the period, so the event carries the days
    // still left, not the length of the period.
    const std::string end = Master_Timer::Try_Manipulate_Add_Seconds(start, rate->flt_Duration);
    Master_Mixpanel_->Record_Event_Goal_Refresh(Describe_Goal(),
                                                Whole_Days_Between(Master_Timer_->Get_Now_withTime(true), end));
    Master_Mixpanel_->Set_User_Goal_Cycle_Count(static_cast<float>(goal_tally::Get_Order(*Info_Activity_Save_)));
}

// Needs both a goal and a save. The refresh returns early without a goal, and the finish check
// cannot get past its percent of 0.
analytics::Goal Specific_Activity_Goal::Describe_Goal() const {
    return {.Activity_ID = Info_Activity_->int_ID,
            .Goal_ID = Info_Goal_->int_ID,
            .Goal_Name = Info_Goal_->str_Mixpanel_Name,
            .Goal_Order = goal_tally::Get_Order(*Info_Activity_Save_)};
}

void Specific_Activity_Goal::Dev_Try_Goal_Subtract_Point() {
    if (!Info_Activity_Save_) {
        return;
    }
    auto& packs = Info_Activity_Save_->lstint_Goal_Completed_Activity_ID;
    // Takes the last pack away, or the last daily once no packs are left; check-ins are not
    // touched. Update_Progression then leaves the previous percent above the current one if the
    // loss shows below the cap.
    if (auto& counted = packs.empty() ? Info_Activity_Save_->lstint_Goal_Completed_Daily_ID : packs; !counted.empty()) {
        counted.pop_back();
        _bln_Has_Progression_Made_Goal = true;
        Update_Progression();
    }
}

} // namespace settee
