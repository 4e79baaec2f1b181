/*
 * Opens the settings canvas over freshly built rows, then either writes their edits to the profile
 * or puts their switches back, and closes.
 */
#include "engage/notifications/master_notifications_visual.h"

#include "analytics/master_mixpanel.h"
#include "engage/notifications/master_notifications.h"
#include "frame/screens/master_canvas.h"

namespace settee {

void Master_Notifications_Visual::Open_Canvas() {
    Master_Mixpanel_->Record_Event_Notifications_Open();
    Master_Mixpanel_->Timer_Start_Event_Notifications_Close();
    _kinds->Generate(Notification_Rows::Kinds::Hidden_Too);
    Master_Notifications_->Update_Is_Permission_Permitted();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName("Canvas_Notifications");
}

void Master_Notifications_Visual::Try_Canvas_Click(std::string_view command) {
    if (Master_Canvas_->Get_Is_Blocked()) {
        return;
    }
    if (command == "Close") {
        // Puts back the switches only. Picker edits sit in the rows' own copies, which the next
        // Generate replaces along with the rows.
        _kinds->Revert();
        Close_Canvas();
    } else if (command == "Save") {
        _kinds->Save();
        Master_Mixpanel_->Record_Event_Notifications_Save();
        // Runs after Save, so the setup is recorded once the new choices are stored.
        Master_Notifications_->Try_Mixpanel_Record_Notification_Setup();
        Close_Canvas();
    }
}

void Master_Notifications_Visual::Close_Canvas() {
    Master_Mixpanel_->Record_Event_Notifications_Close();
    Master_Canvas_->Canvas_Close_ViaName("Canvas_Notifications");
}

} // namespace settee
