/*
 * Turns the user's choice for each kind of reminder into notifications scheduled on the device.
 * Enable_Initiate clears the old ones and sets the flag without which nothing is scheduled.
 * Try_Add_Notification_All_Applicable then cancels the copies of kinds that are not allowed and
 * schedules those that are, all through Schedule. The kinds come from Database_Notification, the
 * choices from Database_Profile and the delays from Master_Timer. Day and hour indexes become
 * names here, for the timer, the analytics and the text keys.
 */
#include "engage/notifications/master_notifications.h"

#include "analytics/master_mixpanel.h"
#include "frame/clock/master_timer.h"
#include "frame/texts/master_loc.h"
#include "platform/notifications.h"
#include "platform/platform.h"
#include "stores/database_notification.h"
#include "stores/profile/database_profile.h"

#include <array>

namespace settee {
namespace {

constexpr int copies_per_kind = 5;
constexpr int hours_per_day = 24;
// The position is the day index saved in a choice, and the names go into calls to Master_Timer,
// analytics and text keys, so neither order nor spelling can change alone.
constexpr std::array day_names{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// Remote content may give a kind any id, so the sum wraps rather than overflows.
int Copy_Id(const Info_Notification& kind, int copy) {
    // The copies of kind 100 take the ids 100 to 104; for the largest int, copy 1 wraps to the
    // smallest.
    return static_cast<int>(static_cast<unsigned>(kind.int_ID) + static_cast<unsigned>(copy));
}

} // namespace

void Master_Notifications::Enable_Initiate() {
    auto& notifications = Get_Platform().notifications;
    notifications.Register_Channel(
        {.id = "Settee_ID", .name = "General", .description = "General channel for all notifications"});
    Try_Opened_App_ViaNotification();
    notifications.Cancel_All_Displayed();
    notifications.Cancel_All_Scheduled();
    Update_Is_Permission_Permitted();
    // Set last, so that nothing can be scheduled and then wiped by the cancelling above.
    _bln_Is_Initiated = true;
}

// Only a kind's first copy has the kind's own id; the later ones count as unknown.
void Master_Notifications::Try_Opened_App_ViaNotification() {
    if (!Database_Profile_->Get_Has_Requested_Notifications_Permission()) {
        return;
    }
    if (const auto id = Get_Platform().notifications.Take_Opening_Id()) {
        const auto kind = Database_Notification_->Get_Info_ViaID(*id);
        Master_Mixpanel_->Record_Event_Notifications_App_Open(Is_Present(kind) ? kind->str_Mixpanel_Name : "Unknown");
    }
}

void Master_Notifications::Try_Add_Notification_All_Applicable() {
    if (!_bln_Is_Initiated) {
        return;
    }
    // A kind switched off since the last loss of focus still has its copies pending. They go
    // first, as the ids of two kinds can overlap.
    for (const auto& kind : Database_Notification_->Get_List_Info()) {
        // Takes in kinds without a saved choice too. If kind 10 is allowed and kind 12 is not,
        // they share the ids 12 to 14, and cancelling after the scheduling would take away three
        // of kind 10's copies.
        if (Is_Present(kind) && !Is_Allowed(kind)) {
            for (int copy = 0; copy < copies_per_kind; ++copy) {
                Get_Platform().notifications.Cancel(Copy_Id(*kind, copy));
            }
        }
    }
    for (const auto& kind : Database_Notification_->Get_List_Info()) {
        if (Is_Allowed(kind)) {
            Try_Add_Notification_Cycle(*kind);
        }
    }
}

bool Master_Notifications::Is_Allowed(const Shared<Info_Notification>& kind) const {
    if (!Is_Usable(kind)) {
        return false;
    }
    // A kind's default does not count here: without a saved choice the kind is not allowed.
    const auto choice = Database_Profile_->Get_Notification_Permission(kind->int_ID);
    return choice && choice->bln_Is_Permitted;
}

// Is_Allowed must have passed, as the saved choice is used unchecked. A daily reminder due in 3
// hours is set for 3, 27, 51, 75 and 99 hours from now; a weekly one has its copies seven days
// apart.
void Master_Notifications::Try_Add_Notification_Cycle(const Info_Notification& kind) {
    const float period = Master_Timer::flt_Day_Duration_In_Seconds * (kind.bln_Has_Preference_Day ? 7.0f : 1.0f);
    const float first = Get_Duration_FromNow_Seconds(*Database_Profile_->Get_Notification_Permission(kind.int_ID));
    const auto title = Master_Loc_->Get_Value(kind.str_Title_Loc);
    const auto body = Master_Loc_->Get_Value(kind.str_Subtext_Loc);
    for (int copy = 0; copy < copies_per_kind; ++copy) {
        Schedule(kind.int_ID, Copy_Id(kind, copy), title, body, first + static_cast<float>(copy) * period);
    }
}

float Master_Notifications::Get_Duration_FromNow_Seconds(const Info_Notification_Permission& choice) const {
    const auto day =
        choice.bln_Has_Preference_Day ? Get_Name_Preference_Day_ViaIndex(choice.int_Index_Preference_Day) : "NoDay";
    return Master_Timer_->Get_Duration_Between_Now_To_DayName(day, choice.int_Index_Preference_Hour);
}

void Master_Notifications::Try_Add_Notification(int id, std::string_view title, std::string_view body, float seconds) {
    // The id serves as the kind too. It shares one range with the copies of the reminders, so an
    // id of theirs would replace that copy.
    Schedule(id, id, title, body, seconds);
}

// The delay comes from the app's clock, which a developer can shift; the device fires by its own.
void Master_Notifications::Schedule(int kind_id, int id, std::string_view title, std::string_view body, float seconds) {
    // The negated test also refuses a delay that is not a number, which seconds <= 0 would let
    // through.
    if (title.empty() || !_bln_Is_Initiated || !(seconds > 0)) {
        return;
    }
    const auto delay = std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
    Get_Platform().notifications.Schedule({.id = id,
                                           .kind = kind_id,
                                           .title = std::string(title),
                                           .body = std::string(body),
                                           .at = Get_Platform().clock.Now() + delay});
}

void Master_Notifications::Try_Add_Notification_Permission_ViaDefault(const Shared<Info_Notification>& kind) {
    if (!Is_Present(kind)) {
        return;
    }
    // Copies the defaults, so a later change to the kind's defaults leaves the saved choice as it
    // is.
    Database_Profile_->Add_Notification_Permission(
        Make<Info_Notification_Permission>({.int_ID = kind->int_ID,
                                            .bln_Is_Permitted = kind->bln_Is_Permitted_Default,
                                            .bln_Has_Preference_Day = kind->bln_Has_Preference_Day,
                                            .int_Index_Preference_Day = kind->int_Index_Preference_Day_Default,
                                            .bln_Has_Preference_Hour = kind->bln_Has_Preference_Hour,
                                            .int_Index_Preference_Hour = kind->int_Index_Preference_Hour_Default}));
}

void Master_Notifications::Update_Is_Permission_Permitted() {
    if (Database_Profile_->Get_Has_Requested_Notifications_Permission()) {
        _bln_Is_Device_Permission_Permitted = Get_Platform().notifications.Is_Permitted();
    }
}

// Leaves the permission flag as it is; the answer can show only at the next
// Update_Is_Permission_Permitted.
void Master_Notifications::Try_Permission_Request() {
    Get_Platform().notifications.Request_Permission();
}

void Master_Notifications::Try_Mixpanel_Record_Notification_Setup() {
    const auto& choices = Database_Profile_->Get_Info()->lstinfo_Notification_Permission;
    // Without choices not even a count of 0 is sent.
    if (choices.empty()) {
        return;
    }
    int permitted_count = 0;
    for (const auto& choice : choices) {
        const auto kind = Database_Notification_->Get_Info_ViaID(choice->int_ID);
        // A choice whose kind is gone from the database is neither recorded nor counted. The count
        // is of the user's choices alone, whatever the device permits.
        if (!Is_Present(kind)) {
            continue;
        }
        permitted_count += choice->bln_Is_Permitted ? 1 : 0;
        Master_Mixpanel_->Record_Event_Notifications_Setup(
            {.Name_Notification = kind->str_Mixpanel_Name,
             .Device_Permitted = _bln_Is_Device_Permission_Permitted,
             .Permitted = choice->bln_Is_Permitted,
             .Preference_Day = choice->bln_Has_Preference_Day
                                   ? Get_Name_Preference_Day_ViaIndex(choice->int_Index_Preference_Day)
                                   : "NA",
             .Preference_Hour = Get_Name_Preference_Hour_ViaIndex(choice->int_Index_Preference_Hour)});
    }
    Master_Mixpanel_->Set_User_Notifications_Permitted_Count(permitted_count);
}

std::string Master_Notifications::Get_Name_Preference_Day_ViaIndex(int index) {
    return index >= 0 && index < std::ssize(day_names) ? day_names[static_cast<std::size_t>(index)] : "";
}

std::string Master_Notifications::Get_Name_Preference_Hour_ViaIndex(int index) {
    if (index < 0 || index >= hours_per_day) {
        return {};
    }
    // Hours 0 and 12 both read as 12: 0 gives "12 AM", 11 "11 AM", 12 "12 PM" and 23 "11 PM".
    return std::to_string(index % 12 == 0 ? 12 : index % 12) + (index < 12 ? " AM" : " PM");
}

std::vector<std::string> Master_Notifications::Get_List_Preference_Day_Loc() {
    std::vector<std::string> keys;
    keys.reserve(std::size(day_names));
    for (const std::string name : day_names) {
        keys.push_back("Notifications_" + name);
    }
    return keys;
}

std::vector<std::string> Master_Notifications::Get_List_Preference_Hour_Loc() {
    std::vector<std::string> keys;
    keys.reserve(hours_per_day);
    for (int hour = 0; hour < hours_per_day; ++hour) {
        // The keys have no space: hour 13 is "1 PM" and its key "Notifications_1PM". A key's place
        // in the list is its hour index.
        keys.push_back("Notifications_" + engine::Replace_All(Get_Name_Preference_Hour_ViaIndex(hour), " ", ""));
    }
    return keys;
}

} // namespace settee
