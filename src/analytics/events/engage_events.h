// The events of the welcome flow, the names, the questionnaire and notifications.
#pragma once

#include "analytics/gateway.h"

#include <string>
#include <vector>

namespace settee::analytics {

// One event name serves every panel of the flow, so these three fields are what tells one step
// from another.
struct Welcome_Step {
    std::string Panel_Name;
    int Panel_Index = 0;
    std::string Panel_Action;
};

// Describes one questionnaire entry before and after an edit. The caller does the comparing:
// Has_Changed, the counts and the difference are plain inputs here, and each stays false or 0
// unless it is set.
struct MoreInfo_Change {
    std::string MoreInfo_Name;
    bool Has_Changed = false;
    std::vector<std::string> Options_Old;
    int Options_Old_uCount = 0;
    std::vector<std::string> Options_New;
    int Options_New_uCount = 0;
    // Kept apart from Options_Added_New_uCount below, and sent under its own key; neither is
    // derived from the other.
    int Options_Difference_Count = 0;
    int Options_Added_New_uCount = 0;
};

struct Notification_Setup {
    std::string Name_Notification;
    bool Device_Permitted = false;
    bool Permitted = false;
    // Day and hour are text, not numbers, and are passed on as the caller wrote them. Left unset,
    // they go into the fields as empty strings.
    std::string Preference_Day;
    std::string Preference_Hour;
};

// Methods without parameters record a bare name and are defined here; those that carry fields are
// in the source file, next to the overloads of Of. As with the other event groups, Gateway is a
// virtual base so that a class combining them has a single one.
class Engage_Events : protected virtual Gateway {
public:
    void Record_Event_Welcome_Intro_Open() { Record("Welcome-Intro_Open"); }
    void Record_Event_Welcome_Flow(const Welcome_Step& step);
    void Record_Event_Welcome_Flow_Finished() { Record("Welcome_Flow_Finished"); }
    // The only event here with a flag and a counter passed side by side. A bool converts to an int
    // and back without an error, so swapped arguments would still compile.
    void Record_Event_Name_Change(std::string_view screen, bool has_changed_names, int name_edit_counter);
    void Record_Event_Update_Name_Open() { Record("Update-Name_Open"); }
    void Record_Event_Update_Name_Close() { Record("Update-Name_Close"); }
    void Record_Event_Update_Name_Save(bool has_changed_names);
    void Record_Event_Update_MoreInfo_Open(std::string_view moreinfo_name);
    void Record_Event_Update_MoreInfo_Close(std::string_view moreinfo_name);
    void Record_Event_Update_MoreInfo_Save(const MoreInfo_Change& change);
    void Record_Event_Notifications_Setup(const Notification_Setup& setup);
    void Record_Event_Notifications_App_Open(std::string_view name_notification);
    void Record_Event_Notifications_Prompt_Open() { Record("Notifications-Prompt_Open"); }
    void Record_Event_Notifications_Prompt_Save() { Record("Notifications-Prompt_Save"); }
    void Record_Event_Notifications_Prompt_Notnow() { Record("Notifications-Prompt_Not-Now"); }
    void Record_Event_Notifications_Open() { Record("Notifications_Open"); }
    void Record_Event_Notifications_Close() { Record("Notifications_Close"); }
    void Record_Event_Notifications_Save() { Record("Notifications_Save"); }
    void Record_Event_Notifications_Reminder_Open() { Record("Notifications-Reminder_Open"); }
    void Record_Event_Notifications_Reminder_Close() { Record("Notifications-Reminder_Close"); }
    void Record_Event_Notifications_Reminder_DeviceSettings() { Record("Notifications-Reminder_Device-Settings"); }

    // Timers go by event name. The steps and the finish of the flow have different names, so
    // restarting the timer for a step leaves the one for Welcome_Flow_Finished out of it.
    void Timer_Start_Event_Welcome_Flow() { Restart_Timer("Welcome_Flow"); }
    void Timer_Start_Event_Welcome_Flow_Finished() { Restart_Timer("Welcome_Flow_Finished"); }
    void Timer_Start_Event_Update_Name_Close() { Restart_Timer("Update-Name_Close"); }
    // Closing and saving are separate events, so each has its own timer; to time either way out of
    // the screen, both must be started when it opens.
    void Timer_Start_Event_Update_MoreInfo_Close() { Restart_Timer("Update-MoreInfo_Close"); }
    void Timer_Start_Event_Update_MoreInfo_Save() { Restart_Timer("Update-MoreInfo_Save"); }
    // The prompt can end in Save or in Not-Now. Each answer has its own timer, and a matching stop
    // method below serves for the answer that was not given.
    void Timer_Start_Event_Notifications_Prompt_Save() { Restart_Timer("Notifications-Prompt_Save"); }
    void Timer_Start_Event_Notifications_Prompt_Notnow() { Restart_Timer("Notifications-Prompt_Not-Now"); }
    void Timer_Start_Event_Notifications_Close() { Restart_Timer("Notifications_Close"); }

    // Names the step timer alone; a timer for Welcome_Flow_Finished is not part of this call.
    void Timer_Stop_Event_Welcome_Flow() { Clear_Timers({"Welcome_Flow"}); }
    void Timer_Stop_Event_Update_MoreInfo_Close() { Clear_Timers({"Update-MoreInfo_Close"}); }
    // Clears the Save timer only. Dropping both timers of the prompt takes this call and the next
    // one.
    void Timer_Stop_Event_Notifications_Prompt_Save() { Clear_Timers({"Notifications-Prompt_Save"}); }
    void Timer_Stop_Event_Notifications_Prompt_Notnow() { Clear_Timers({"Notifications-Prompt_Not-Now"}); }
};

} // namespace settee::analytics
