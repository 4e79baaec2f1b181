/*
 * Carries out each invitation once the base class has matched its button's command: Accept hands
 * over to the feedback, navigation or questionnaire master, which does the opening. A name such as
 * "Section_Share" travels with the call to tell where the request came from. The rating and the
 * surveys also decide here whether they may be offered.
 */
#include "engage/sections/invitations.h"

#include "analytics/master_mixpanel.h"
#include "engage/outside/master_feedback.h"
#include "engage/outside/master_navigation_external.h"
#include "engage/questionnaire/master_update_moreinfo.h"
#include "remote/master_production_build_settings.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Specific_Section_Feedback::Accept() {
    Master_Feedback_->Open_Canvas("Section-Feedback");
}

void Specific_Section_RateUs::Set_Is_Legit_Specifics() {
    _bln_Is_Legit_Specfics = Master_Production_Build_Settings_->Get_Is_RateUs_Allowed();
}

void Specific_Section_RateUs::Accept() {
    Master_Navigation_External_->Open_App_Store("Section_RateUs");
}

void Specific_Section_Share::Accept() {
    // One constant serves both calls, so the recorded event and the share carry the same origin.
    constexpr std::string_view from_location = "Section_Share";
    Master_Mixpanel_->Record_Event_Share_Application(from_location);
    Master_Navigation_External_->Try_Share_App_WithCode(from_location);
}

void Specific_Section_Social_IG::Accept() {
    Master_Navigation_External_->Open_IG("Section_Social-IG");
}

void Specific_Section_Social_TikTok::Accept() {
    Master_Navigation_External_->Open_TikTok("Section_Social-TikTok");
}

void Specific_Section_Survey::Set_Is_Legit_Specifics() {
    _bln_Is_Legit_Specfics = Master_Production_Build_Settings_->Get_Is_Survey_Allowed() &&
                             engine::Same_Name(Database_Profile_->Get_Language(), "English");
}

void Specific_Section_Survey::Accept() {
    Master_Mixpanel_->Record_Event_Survey_Open();
    Master_Navigation_External_->Try_Open_Survey_CopyID(true, "Section_Survey");
}

void Specific_Section_Survey_Premium::Accept() {
    // The event is the same as the plain survey's; the two differ in the form that is opened and
    // the origin passed along.
    Master_Mixpanel_->Record_Event_Survey_Open();
    Master_Navigation_External_->Try_Open_Survey_Premium_CopyID(true, "Section_Survey-Premium");
}

void Specific_Section_Update_MoreInfo::Update_Visual_Specific() {
    // Without a record the drawing and words stay as they were. With one, a str_Mixpanel_Name of
    // "Goal" would give the keys "Section_Goal_Description" and "Section_Goal_Button".
    if (Is_Present(Info_Section_)) {
        const bool is_goal = engine::Same_Name(Info_Section_->str_Type_Contains, "GoalofApp");
        const auto key = "Section_" + Info_Section_->str_Mixpanel_Name;
        Show(is_goal ? "scenes/hills" : "scenes/personalize", key + "_Description", key + "_Button");
    }
}

void Specific_Section_Update_MoreInfo::Accept() {
    // The field that picks the drawing above also names the question to open.
    Master_Update_MoreInfo_->Open_Canvas_ViaQuestionName(Info_Section_->str_Type_Contains);
}

} // namespace settee
