/*
 * Packs the answers and choices of the welcome flow, the name fields, the questionnaire and the
 * notification settings into keyed fields for Record. Larger events arrive as a struct and go
 * through an overload of Of; those with one to three values build their fields in the call itself.
 * Nothing is checked or computed on the way, so flags, counts and lists agree only if the caller
 * made them agree.
 */
#include "analytics/events/engage_events.h"

#include "analytics/fields.h"

namespace settee::analytics {
namespace {

Fields Of(const Welcome_Step& step) {
    return {
        {"Panel_Name", step.Panel_Name},
        {"Panel_Index", step.Panel_Index},
        {"Panel_Action", step.Panel_Action},
    };
}

// The counts are fields in their own right and are not taken from the sizes of the two lists. A
// caller that fills Options_New but leaves Options_New_uCount alone reports a count of 0.
Fields Of(const MoreInfo_Change& change) {
    return {
        {"MoreInfo_Name", change.MoreInfo_Name},
        {"Has_Changed", change.Has_Changed},
        {"Options_Old", change.Options_Old},
        {"Options_Old_uCount", change.Options_Old_uCount},
        {"Options_New", change.Options_New},
        {"Options_New_uCount", change.Options_New_uCount},
        {"Options_Difference_Count", change.Options_Difference_Count},
        {"Options_Added_New_uCount", change.Options_Added_New_uCount},
    };
}

// The two permission flags are listed separately and neither overrules the other, so one may be
// true while the other is false.
Fields Of(const Notification_Setup& setup) {
    return {
        {"Name_Notification", setup.Name_Notification},
        {"Device_Permitted", setup.Device_Permitted},
        {"Permitted", setup.Permitted},
        {"Preference_Day", setup.Preference_Day},
        {"Preference_Hour", setup.Preference_Hour},
    };
}

} // namespace

void Engage_Events::Record_Event_Welcome_Flow(const Welcome_Step& step) {
    Record("Welcome_Flow", Of(step));
}

// The screen comes as a parameter because the event has one name for whichever screen the names
// were edited on; the Update-Name events have names of their own.
void Engage_Events::Record_Event_Name_Change(std::string_view screen, bool has_changed_names, int name_edit_counter) {
    Record("Name_Change",
           {{"Screen", screen}, {"Has_Changed_Names", has_changed_names}, {"Name_Edit_Counter", name_edit_counter}});
}

void Engage_Events::Record_Event_Update_Name_Save(bool has_changed_names) {
    Record("Update-Name_Save", {{"Has_Changed_Names", has_changed_names}});
}

void Engage_Events::Record_Event_Update_MoreInfo_Open(std::string_view moreinfo_name) {
    Record("Update-MoreInfo_Open", {{"MoreInfo_Name", moreinfo_name}});
}

void Engage_Events::Record_Event_Update_MoreInfo_Close(std::string_view moreinfo_name) {
    Record("Update-MoreInfo_Close", {{"MoreInfo_Name", moreinfo_name}});
}

void Engage_Events::Record_Event_Update_MoreInfo_Save(const MoreInfo_Change& change) {
    Record("Update-MoreInfo_Save", Of(change));
}

void Engage_Events::Record_Event_Notifications_Setup(const Notification_Setup& setup) {
    // The recorded name has a singular Notification, unlike the method and the neighbouring
    // events, so it can't be found by searching for the method's name.
    Record("Notification_Setup", Of(setup));
}

void Engage_Events::Record_Event_Notifications_App_Open(std::string_view name_notification) {
    Record("Notifications_App-Open", {{"Name_Notification", name_notification}});
}

} // namespace settee::analytics
