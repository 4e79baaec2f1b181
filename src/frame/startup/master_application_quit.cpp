/*
 * Turns each change of focus into a small shutdown or a small start. Losing the focus records the
 * event, saves the profile and adds the notifications, then hands the screen's sleep back to the
 * system. Regaining it keeps the screen on and reloads the loading scene if the day has changed.
 */
#include "frame/startup/master_application_quit.h"

#include "analytics/master_mixpanel.h"
#include "devpanel/master_dev.h"
#include "engage/notifications/master_notifications.h"
#include "engine/text.h"
#include "frame/clock/master_timer.h"
#include "frame/screens/master_canvas.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Master_Application_Quit::On_Focus(bool has_focus) {
    if (has_focus) {
        Set_Screen_Sleep_Mode_Off();
        Try_Refresh_Application();
    } else {
        Prepare_For_Background();
        Reset_Screen_Sleep_Mode_ToSystem();
    }
}

void Master_Application_Quit::Prepare_For_Background() {
    // The prefix is cut from the name, so "Canvas_Migration_Popup" is recorded as
    // "Migration_Popup".
    Master_Mixpanel_->Record_Event_Application_Focus_Lost(
        engine::Replace_All(Master_Canvas_->Get_Latest_Screen_Name_Open(), "Canvas_", ""));
    // Must follow the event above, or the forced record would miss it.
    Master_Mixpanel_->Force_Record();
    Database_Profile_->Try_Save_File();
    Master_Notifications_->Try_Add_Notification_All_Applicable();
}

void Master_Application_Quit::Try_Refresh_Application() {
    const std::string& launched = Database_Profile_->Get_Last_Known_Date_Logged();
    // A stored date that is not real never causes a reload. Launched on Monday and resumed on
    // Monday, nothing happens; resumed on Tuesday, the app reloads, and the main scene then stores
    // Tuesday.
    if (Master_Timer::Get_Is_Real_Date(launched) &&
        !Master_Timer::Get_Is_Same_Date_IgnoreTime(launched, Master_Timer_->Get_Now_withTime(true))) {
        Master_Dev_->Try_Load_Scene_Loading();
    }
}

void Master_Application_Quit::Set_Screen_Sleep_Mode_Off() {
    Get_Platform().device.Set_Keep_Screen_On(true);
}

void Master_Application_Quit::Reset_Screen_Sleep_Mode_ToSystem() {
    Get_Platform().device.Set_Keep_Screen_On(false);
}

} // namespace settee
