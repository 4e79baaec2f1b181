/*
 * Decides which screen follows the one that has just closed. Each method tests one step's
 * condition and either opens that screen, which stops the calls here, or calls the next method
 * directly. The chain resumes when the opened screen closes and calls the method named after it.
 * The activity handed to the screens is the one last given to Set_Info_Activity_Latest, so it has
 * to be set before the chain starts.
 */
#include "frame/flow/master_canvas_flow.h"

#include "engage/notifications/master_notifications_prompt.h"
#include "engage/rating/master_rateus.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/master_achievement_earned.h"
#include "progress/goal/master_goal.h"
#include "progress/streak/master_streak.h"

namespace settee {

void Master_Canvas_Flow::Try_Flow_Progress_Summary_Close(std::string_view from_screen) {
    if (Master_Goal_->Get_Is_Needed_Progress_Made_Finished()) {
        Master_Goal_->Try_Open_Goal_Progress_ViaInfoActivity(Info_Activity_Latest_);
    } else {
        Try_Flow_Weekly_Goal_Progress_Close(from_screen);
    }
}

void Master_Canvas_Flow::Try_Flow_Weekly_Goal_Progress_Close(std::string_view from_screen) {
    if (Master_Achievement_Earned_->Get_Needed_Open_Canvas()) {
        Master_Achievement_Earned_->Open_Canvas(Info_Activity_Latest_);
    } else {
        // The earned screen would have done this on closing.
        Master_Achievement_->Try_Clear_Achievement_Made_Progress();
        Try_Flow_Achievement_Earned_Close(from_screen);
    }
}

void Master_Canvas_Flow::Try_Flow_Achievement_Earned_Close(std::string_view from_screen) {
    if (Master_Streak_->Get_Has_Made_Progress()) {
        Master_Streak_->Open_Canvas(std::string(from_screen), false);
    } else {
        Try_Flow_Streak_Close(from_screen);
    }
}

// The last step: the rating prompt goes before the notification prompt, and with neither due the
// chain ends without a screen.
void Master_Canvas_Flow::Try_Flow_Streak_Close(std::string_view /*from_screen*/) {
    if (Master_RateUs_->Get_Passed_Criteria()) {
        Master_RateUs_->Try_Open_RateUs(Info_Activity_Latest_);
    } else if (Master_Notifications_Prompt_->Get_Passed_Condition()) {
        Master_Notifications_Prompt_->Try_Open_Canvas();
    }
}

} // namespace settee
