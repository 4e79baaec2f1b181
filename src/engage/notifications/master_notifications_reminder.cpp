/*
 * Opens the reminder canvas and handles its two commands, closing and going to the device
 * settings, both of which end the canvas through Close_Canvas unless clicks are blocked.
 */
#include "engage/notifications/master_notifications_reminder.h"

#include "analytics/master_mixpanel.h"
#include "engage/notifications/master_notifications.h"
#include "engage/outside/master_navigation_external.h"
#include "frame/screens/master_canvas.h"

namespace settee {

void Master_Notifications_Reminder::Open_Canvas() {
    Master_Mixpanel_->Record_Event_Notifications_Reminder_Open();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName("Canvas_Notifications_Reminder");
}

void Master_Notifications_Reminder::Try_Canvas_Click(std::string_view command) {
    if (Master_Canvas_->Get_Is_Blocked()) {
        return;
    }
    if (command == "Close") {
        Master_Notifications_->Update_Is_Permission_Permitted();
        Close_Canvas();
    } else if (command == "DeviceSettings") {
        Master_Mixpanel_->Record_Event_Notifications_Reminder_DeviceSettings();
        // Closed before leaving the app, so the canvas does not wait for the user on the way back.
        // This path records a DeviceSettings event and a Close event.
        Close_Canvas();
        Master_Navigation_External_->Open_Device_Settings("Notification-Reminder");
    }
}

void Master_Notifications_Reminder::Close_Canvas() {
    Master_Mixpanel_->Record_Event_Notifications_Reminder_Close();
    Master_Canvas_->Canvas_Close_ViaName("Canvas_Notifications_Reminder");
}

} // namespace settee
