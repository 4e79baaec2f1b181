/*
 * Decides whether to offer the reminders, shows the offer and stores the answer. Try_Open_Canvas
 * is the gated way in, and Get_Passed_Condition weighs the profile, the goal and the play count
 * against a threshold read in Start. Opening builds the visible rows in _kinds, whose toggle event
 * keeps the blocker in step. A click then saves the rows or switches them off, and closes.
 */
#include "engage/notifications/master_notifications_prompt.h"

#include "analytics/master_mixpanel.h"
#include "engage/notifications/master_notifications.h"
#include "engage/rating/master_rateus.h"
#include "frame/screens/master_canvas.h"
#include "progress/goal/master_goal_progress.h"
#include "remote/master_production_build_settings.h"
#include "stores/database_threshold.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Master_Notifications_Prompt::Start() {
    _flt_Notifications_TotalPlayedCount =
        Database_Threshold_->Get_Value("Threshold_Notifications_TotalPlayedCount", _flt_Notifications_TotalPlayedCount);
    Listen(_kinds->On_Toggle_Changed, [this] { Update_Visual_Blocker(); });
}

bool Master_Notifications_Prompt::Get_Passed_Condition() const {
    auto& profile = *Database_Profile_;
    if (profile.Get_Has_Passed_Notifications_Prompt()) {
        return false;
    }
    const auto is_on = [](const auto& choice) { return Is_Present(choice) && choice->bln_Is_Permitted; };
    if (std::ranges::any_of(profile.Get_Info()->lstinfo_Notification_Permission, is_on)) {
        profile.Set_Has_Passed_Notifications_Prompt(true);
        return false;
    }
    if (Master_RateUs_->Get_RateUs_Opened() || Master_Goal_Progress_->Get_Fill_Current() < 1) {
        return false;
    }
    // A daily play counts half as much as a finished pack. With a threshold of 3, two packs and
    // two daily plays give 2 + 1 = 3 and pass, while two packs and one daily play give 2.5 and do
    // not.
    const float played = profile.Get_Activity_Pack_Finish_Count() + 0.5f * profile.Get_Activity_Daily_Play_Count();
    return played >= _flt_Notifications_TotalPlayedCount;
}

void Master_Notifications_Prompt::Try_Open_Canvas() {
    // The switch is tested first, so while it is off the condition is not run and cannot mark the
    // offer as made.
    if (Master_Production_Build_Settings_->Get_Is_Notifications_Allowed() && Get_Passed_Condition()) {
        Open_Canvas();
    }
}

void Master_Notifications_Prompt::Open_Canvas() {
    Master_Mixpanel_->Timer_Start_Event_Notifications_Prompt_Notnow();
    Master_Mixpanel_->Timer_Start_Event_Notifications_Prompt_Save();
    Master_Mixpanel_->Record_Event_Notifications_Prompt_Open();
    _kinds->Generate(Notification_Rows::Kinds::Visible);
    // Generate subscribes to a row only after the row has set its toggle, so the starting state
    // raises no event here and the blocker has to be set by hand.
    Update_Visual_Blocker();
    // Marked on opening, not on an answer, so Get_Passed_Condition refuses from now on whichever
    // way the canvas is left.
    Database_Profile_->Set_Has_Passed_Notifications_Prompt(true);
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName("Canvas_Notifications_Prompt");
}

void Master_Notifications_Prompt::Update_Visual_Blocker() {
    _obj_Button_Blocker.Set_Active(!_kinds->Is_Any_On());
}

void Master_Notifications_Prompt::Try_Canvas_Click(std::string_view command) {
    if (Master_Canvas_->Get_Is_Blocked()) {
        return;
    }
    if (command == "Save") {
        Master_Mixpanel_->Record_Event_Notifications_Prompt_Save();
        Master_Mixpanel_->Timer_Stop_Event_Notifications_Prompt_Notnow();
        _kinds->Save();
        Close_Canvas();
    } else if (command == "Notnow") {
        Master_Mixpanel_->Record_Event_Notifications_Prompt_Notnow();
        Master_Mixpanel_->Timer_Stop_Event_Notifications_Prompt_Save();
        _kinds->Save_All_Off();
        Close_Canvas();
    }
}

void Master_Notifications_Prompt::Close_Canvas() {
    Master_Notifications_->Try_Mixpanel_Record_Notification_Setup();
    Master_Canvas_->Canvas_Close_ViaName("Canvas_Notifications_Prompt");
}

} // namespace settee
