/*
 * Opens the explanation, marks the goal requirement as passed and, on Continue, hands the activity
 * kept at opening to the next screen. The short finish flow goes straight to the goal's progress,
 * the other flow to the progress summary.
 */
#include "progress/goal/master_goal_explanation.h"

#include "analytics/master_mixpanel.h"
#include "frame/screens/master_canvas.h"
#include "home/master_home_screen.h"
#include "progress/goal/goal_trigger.h"
#include "progress/goal/master_goal_progress.h"
#include "progress/summary/master_progress_summary.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

constexpr std::string_view canvas = "Canvas_Goal_Explanation";

} // namespace

void Master_Goal_Explanation::Open_Canvas(Shared<Info_Activity> activity, std::string_view from_screen) {
    if (!Is_Present(activity)) {
        return;
    }
    Info_Activity_ = std::move(activity);
    // Lives until the function returns, so it spans both the flag and the rebuilding of the goal
    // section.
    const Save_Batch batch(*Database_Profile_);
    Database_Profile_->Set_Has_Passed_Goal_Requirement(true);
    Master_Home_Screen_->Try_Section_ReEnable_Goal();
    Master_Mixpanel_->Record_Event_Goal_Explanation_Open(As_Trigger(*Info_Activity_), from_screen);
    Master_Mixpanel_->Force_Record();
    Master_Mixpanel_->Timer_Start_Event_Goal_Explanation_Continue();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName(canvas);
}

void Master_Goal_Explanation::Try_Canvas_Click(std::string_view command) {
    // Continue dereferences the activity, which is null until the first opening.
    if (command == "Continue" && Info_Activity_ && !Master_Canvas_->Get_Is_Blocked()) {
        Continue();
    }
}

void Master_Goal_Explanation::Continue() {
    Master_Mixpanel_->Record_Event_Goal_Explanation_Continue(As_Trigger(*Info_Activity_));
    Master_Canvas_->Canvas_Close_ViaName(canvas);
    // Tested after the canvas has closed, so that the explanation goes away in this case too.
    if (Info_Activity_->int_ID == int_ActivityID_No_Result) {
        return;
    }
    if (_short_flow.Is_On()) {
        Master_Goal_Progress_->Open_Canvas(Info_Activity_);
    } else {
        Master_Progress_Summary_->Open_Canvas(Info_Activity_);
    }
}

} // namespace settee
