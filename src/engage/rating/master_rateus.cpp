/*
 * Runs the rating prompt from the finished activity to the user's reply. An activity opens it if
 * the build settings and the criteria agree, and that activity is kept until closing because the
 * events describe it. "Later" starts a waiting window and closes at once. "Rate" swaps the
 * question for a loading ring, marks the profile and asks the platform for a review, while Update
 * fills the ring, whose end closes the prompt.
 */
#include "engage/rating/master_rateus.h"

#include "analytics/master_fb.h"
#include "analytics/master_mixpanel.h"
#include "frame/screens/master_canvas.h"
#include "platform/outside.h"
#include "platform/platform.h"
#include "records/info_activity.h"
#include "remote/master_production_build_settings.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

analytics::Trigger Trigger_Of(const Info_Activity& activity) {
    return {.Trigger_Activity_Type = activity.str_Type_Activity,
            .Trigger_Activity_ID = activity.int_ID,
            .Trigger_Activity_Name = activity.str_Mixpanel_Name};
}

} // namespace

void Master_RateUs::Start() {
    Read_Thresholds();
}

void Master_RateUs::Try_Open_RateUs(const Shared<Info_Activity>& activity) {
    // Cleared on every call, so that Get_RateUs_Opened tells afterwards whether this activity
    // opened the prompt.
    _bln_Is_Opened = false;
    if (!Is_Present(activity)) {
        return;
    }
    Info_Activity_ = activity;
    // The setting is asked first, since checking the criteria can remove an expired waiting window
    // from the profile.
    if (Master_Production_Build_Settings_->Get_Is_RateUs_Allowed() && Get_Passed_Criteria()) {
        Open_Canvas();
    }
}

void Master_RateUs::Dev_Force_Open_Canvas() {
    // Opening and both replies read the activity, so a made-up one stands in when no real one led
    // here. Neither the setting nor the criteria are asked.
    Info_Activity_ = Make<Info_Activity>({.int_ID = 99});
    Info_Activity_->str_Type_Activity = "Dev";
    Info_Activity_->str_Mixpanel_Name = "Dev";
    Open_Canvas();
}

void Master_RateUs::Open_Canvas() {
    _bln_Is_Opened = true;
    _bln_Is_Loading = false;
    Master_Mixpanel_->Record_Event_RateUs_Prompt_Open(Trigger_Of(*Info_Activity_), Get_Pack_Duration());
    Master_Mixpanel_->Force_Record();
    // Both timers start because either reply may come; each reply records its own event and stops
    // the timer of the other.
    Master_Mixpanel_->Timer_Start_Event_RateUs_Prompt_Rate();
    Master_Mixpanel_->Timer_Start_Event_RateUs_Prompt_Later();
    _obj_Panel_Loading.Set_Active(false);
    Specific_Icon_Loading_->Set_Hidden();
    _obj_Panel_Main.Set_Active(true);
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName("Canvas_RateUs_Prompt");
}

void Master_RateUs::Try_Canvas_Click(std::string_view command) {
    // The question panel is hidden once "Rate" is tapped, so further taps are ignored while the
    // ring runs.
    if (Master_Canvas_->Get_Is_Blocked() || !Info_Activity_ || !_obj_Panel_Main.Is_Active()) {
        return;
    }
    if (command == "Rate") {
        Try_Interaction_Rate();
    } else if (command == "Later") {
        Try_Interaction_Later();
    }
}

void Master_RateUs::Try_Interaction_Rate() {
    Master_Mixpanel_->Record_Event_RateUs_Prompt_Rate(Trigger_Of(*Info_Activity_), Get_Pack_Duration());
    Master_Mixpanel_->Timer_Stop_Event_RateUs_Prompt_Later();
    Master_Mixpanel_->Force_Record();
    _obj_Panel_Loading.Set_Active(true);
    _obj_Panel_Main.Set_Active(false);
    Specific_Icon_Loading_->Start_Loading();
    _flt_Loading_Current = 0;
    _bln_Is_Loading = true;
    // The store never tells whether a rating was left, so having offered it is what counts.
    Database_Profile_->Set_Has_RateUs_Occured(true);
    Master_FB_->Record_FB_Event_Rate_Us();
    Request_Review();
}

// Launches the review only if the request was granted, and ignores how the launch ends. The ring
// does not wait for any of this: the prompt closes on its own time.
void Master_RateUs::Request_Review() {
    Get_Platform().outside.Request_Review(Guarded([this](bool is_granted) {
        if (is_granted) {
            Get_Platform().outside.Launch_Review([](bool) {});
        }
    }));
}

void Master_RateUs::Update(float frame_time) {
    if (!_bln_Is_Loading) {
        return;
    }
    _flt_Loading_Current += frame_time;
    // With a maximum of 2, a time of 0.5 gives 0.25. The last step can pass slightly over 1, as
    // the time is not capped.
    Specific_Icon_Loading_->Update_Percent(_flt_Loading_Current / flt_Loading_Max);
    if (_flt_Loading_Current >= flt_Loading_Max) {
        // Ended before the ring is told, so that it is finished only once; its callback then
        // closes the prompt.
        _bln_Is_Loading = false;
        Specific_Icon_Loading_->Set_Loading_Finished();
    }
}

void Master_RateUs::Try_Interaction_Later() {
    Master_Mixpanel_->Record_Event_RateUs_Prompt_Later(Trigger_Of(*Info_Activity_), Get_Pack_Duration());
    Master_Mixpanel_->Timer_Stop_Event_RateUs_Prompt_Rate();
    Start_Rate_Later_Window();
    Close_Canvas();
}

void Master_RateUs::Close_Canvas() {
    // The events need the activity, so both replies record before they reach this point.
    Info_Activity_.reset();
    _bln_Is_Opened = false;
    _bln_Is_Loading = false;
    Specific_Icon_Loading_->Set_Hidden();
    Master_Canvas_->Canvas_Close_ViaName("Canvas_RateUs_Prompt");
}

void Master_RateUs::Update_Mixpanel_Rating_Score() {
    Master_Mixpanel_->Set_User_Rating_Score(Database_Profile_->Get_Rating_Score());
}

} // namespace settee
