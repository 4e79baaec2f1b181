/*
 * Answers questions about the weekly goal from the stores and the home screen, and opens the
 * goal's two screens when their conditions hold. It keeps no result between calls: each answer is
 * looked up when asked.
 */
#include "progress/goal/master_goal.h"

#include "engine/text.h"
#include "home/activity/master_activity.h"
#include "home/master_home_screen.h"
#include "progress/goal/master_goal_explanation.h"
#include "progress/goal/master_goal_progress.h"
#include "progress/goal/specific_activity_goal.h"
#include "records/info_activity.h"
#include "stores/database_goal.h"
#include "stores/profile/database_profile.h"

namespace settee {

int Master_Goal::Get_GoalID_Next_ViaActivity(const Shared<Info_Activity>& activity) const {
    if (!Is_Present(activity) || !engine::Same_Name(activity->str_Type_Contains, "Logic_Activity_WeeklyGoal")) {
        return 0;
    }
    const auto goals = Database_Goal_->Get_List_Info_IsEnabled_ViaActivityID(activity->int_ID);
    // Where several goals are enabled for the activity, the first in the store's order is taken.
    return goals.empty() ? 0 : goals.front()->int_ID;
}

// The cast gives null both when the home screen returns none and when the item is of another
// class, so callers have to test the result.
std::shared_ptr<Specific_Activity_Goal> Master_Goal::Get_Specific_Activity_Goal() const {
    return std::dynamic_pointer_cast<Specific_Activity_Goal>(
        Master_Home_Screen_->Get_OfActivity_Specific_Activity_ViaActivityID(Master_Activity::int_ActivityID_Goal));
}

bool Master_Goal::Get_Is_Needed_Explanation() const {
    return !Database_Profile_->Get_Has_Passed_Goal_Requirement();
}

bool Master_Goal::Get_Has_Progression_Made() const {
    return Master_Home_Screen_->Get_OfActivity_Has_Progression_Made_Goal();
}

bool Master_Goal::Get_Is_Needed_Progress_Made_Finished() const {
    const auto item = Get_Specific_Activity_Goal();
    // The item is tested before its percent is read, since progress alone does not prove that
    // there is an item.
    return Get_Has_Progression_Made() && item && item->Get_Goal_Points_Percent_Current() >= 1;
}

void Master_Goal::Try_Open_Goal_Explanation_ViaInfoActivity(Shared<Info_Activity> activity,
                                                            std::string_view from_screen) {
    if (activity) {
        Master_Goal_Explanation_->Open_Canvas(std::move(activity), from_screen);
    }
}

void Master_Goal::Try_Open_Goal_Progress_ViaInfoActivity(Shared<Info_Activity> activity) {
    // Has to be asked before the opening, because the progress screen resets this mark as it
    // opens.
    if (activity && Get_Has_Progression_Made()) {
        Master_Goal_Progress_->Open_Canvas(std::move(activity));
    }
}

} // namespace settee
