/*
 * Turns the commands of the settings rows into screens, outside destinations or a copied user ID.
 * Opening the tab follows the shared order, with the notifications row updated before the canvas
 * shows. Rows that leave the app record their event first and then hand over to
 * Master_Navigation_External_.
 */
#include "home/tabs/specific_home_screen_settings.h"

#include "analytics/master_mixpanel.h"
#include "engage/names/master_portfolio.h"
#include "engage/notifications/master_notifications_visual.h"
#include "engage/outside/master_feedback.h"
#include "engage/outside/master_navigation_external.h"
#include "engage/questionnaire/master_update_moreinfo.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_language.h"
#include "frame/texts/master_loc.h"
#include "frame/toast/master_toast.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "remote/master_production_build_settings.h"

namespace settee {

void Specific_Home_Screen_Settings::Open_Canvas() {
    Specific_Home_Screen::Open_Canvas();
    // Decided again at each opening, before the canvas shows, so the notifications row follows the
    // current build setting.
    Update_Visual();
    Master_Mixpanel_->Record_Event_Home_Settings_Open();
    Master_Mixpanel_->Force_Record();
    Show_Canvas();
}

void Specific_Home_Screen_Settings::Update_Visual() {
    _obj_Settings_Section_Preferences_Notifications.Set_Active(
        Master_Production_Build_Settings_->Get_Is_Notifications_Allowed());
}

// Replaces the base handler without calling it, so "Open_Canvas" is handled again here and
// "Open_Streak" does nothing on this tab. A command that matches no branch is ignored, as is any
// command while the input is blocked.
void Specific_Home_Screen_Settings::Try_Canvas_Click(std::string_view command) {
    if (Master_Canvas_->Get_Is_Blocked()) {
        return;
    }
    if (command == "Open_Canvas") {
        Open_Canvas();
    } else if (command == "Portfolio") {
        Master_Portfolio_->Open_Canvas();
    } else if (command == "Goal") {
        // Opens the questionnaire at a single question, chosen by name; the text must match the
        // name that question is known by.
        Master_Update_MoreInfo_->Open_Canvas_ViaQuestionName("GoalofApp");
    } else if (command == "Language") {
        Master_Language_->Open_Canvas();
    } else if (command == "Notification") {
        Master_Notifications_Visual_->Open_Canvas();
    } else if (command == "ShareFeedback") {
        Master_Feedback_->Open_Canvas(_str_Mixpanel_Screen_Name);
    } else if (command == "CopyUserID") {
        Try_Interaction_CopyUserID();
    } else if (command == "ContactUs") {
        // The event comes before the call that opens something outside the app, so it is already
        // recorded when the user leaves. The rows below keep the same order.
        Master_Mixpanel_->Record_Event_Settings_Contact();
        Master_Navigation_External_->Open_Email(str_Mixpanel_FromLocation);
    } else if (command == "RateUs") {
        Master_Mixpanel_->Record_Event_Settings_RateUs();
        Master_Navigation_External_->Open_App_Store(str_Mixpanel_FromLocation);
    } else if (command == "ShareApp") {
        Master_Mixpanel_->Record_Event_Share_Application(_str_Mixpanel_Screen_Name);
        Master_Navigation_External_->Try_Share_App_WithCode(str_Mixpanel_FromLocation);
    } else if (command == "Social_IG") {
        Master_Mixpanel_->Record_Event_Settings_IG();
        Master_Navigation_External_->Open_IG(str_Mixpanel_FromLocation);
    } else if (command == "Social_FB") {
        Master_Mixpanel_->Record_Event_Settings_FB();
        Master_Navigation_External_->Open_FB(str_Mixpanel_FromLocation);
    } else if (command == "Social_TikTok") {
        Master_Mixpanel_->Record_Event_Settings_TikTok();
        Master_Navigation_External_->Open_TikTok(str_Mixpanel_FromLocation);
    }
}

void Specific_Home_Screen_Settings::Try_Interaction_CopyUserID() {
    // Records the tap whether or not the copy succeeds. The toast appears only when the clipboard
    // call returns true, so it never confirms a failed copy.
    Master_Mixpanel_->Record_Event_Settings_CopyID();
    if (Get_Platform().device.Copy_To_Clipboard(Master_Production_Build_Settings_->Get_User_ID())) {
        Master_Toast_->Try_Add_Toast({}, Master_Loc_->Get_Value("Settings_Toast_UserIdCopied"_loc));
    }
}

} // namespace settee
