// The profile's values whose setters have rules of their own: launches, language and A/B tests.
#include "stores/profile/database_profile.h"

#include "analytics/master_mixpanel.h"
#include "engine/text.h"
#include "frame/clock/master_timer.h"
#include "records/info_ab.h"
#include "stores/profile/list_search.h"

#include <utility>

namespace settee {

using namespace list_search;

// Swaps in the new date while keeping the old one, which both the new-day check and the time away
// need. A launch always adds 1 to the sessions; the day counter grows only when the calendar date
// differs, so two launches on one date add 2 sessions and at most 1 day.
void Database_Profile::Try_Set_Last_Known_Date_Logged(std::string_view date) {
    Info_Profile& profile = Profile();
    const std::string previous = std::exchange(profile.str_Last_Known_Date_Logged, std::string(date));
    profile.flt_Logged_Session_Counter += 1;
    if (!Master_Timer::Get_Is_Same_Date_IgnoreTime(previous, profile.str_Last_Known_Date_Logged)) {
        profile.flt_Logged_Date_Counter += 1;
        _bln_Is_New_Day = true;
    }
    // The counters are saved before analytics hears of them, so both report the same values.
    Try_Save_File();

    Master_Mixpanel_->Set_User_Days_Logged_Count(profile.flt_Logged_Date_Counter);
    Master_Mixpanel_->Set_User_Sessions_Logged_Count(profile.flt_Logged_Session_Counter);
    Master_Mixpanel_->Timer_Start_Event_Application_Focus_Lost();
    const float seconds_away =
        Master_Timer::Get_Duration_Between_FromDate_ToDate(previous, Master_Timer_->Get_Now_withTime(true));
    Master_Mixpanel_->Record_Event_Application_Launch({.Day_Counter = profile.flt_Logged_Date_Counter,
                                                       .Session_Counter = profile.flt_Logged_Session_Counter,
                                                       .Duration_Since_Last_Launch = seconds_away,
                                                       .Is_New_Day = _bln_Is_New_Day});
}

// The amount is added, so -2 turns a count of 5 into 3. Zero is skipped to spare a write.
void Database_Profile::Dev_Adjust_Date_Logged(float amount) {
    if (amount != 0) {
        Set(Profile().flt_Logged_Date_Counter, Get_Logged_Date_Counter() + amount);
    }
}

void Database_Profile::Set_Language(std::string_view language) {
    // Subscribers to the language event may save values of their own while it is raised. The batch
    // folds those saves and this one into a single write.
    const Save_Batch batch(*this);
    Master_Mixpanel_->Set_User_Language(language);
    Profile().str_Language_Pref_wEvent(std::string(language));
    Try_Save_File();
}

void Database_Profile::Set_RemoteConfiguration_Last_Update_Version(std::string_view version) {
    // An unchanged version costs no write, so this can be called freely with the version already
    // held.
    if (!engine::Same_Name(version, Get_RemoteConfiguration_Last_Update_Version())) {
        Set(Profile().str_RemoteConfiguration_Last_Update_Version, version);
    }
}

void Database_Profile::Dev_RemoteConfiguration_Reset() {
    Forget_Remote_Version(Profile());
    Try_Save_File();
}

void Database_Profile::Dev_AB_RemoteConfiguration_Reset() {
    if (!Get_List_Info_AB_Participant().empty()) {
        Forget_AB_Remote_Versions(Profile());
        Try_Save_File();
    }
}

// Both the write and the analytics property depend on a real change. Analytics therefore hears
// nothing when the same value is set again, which is why Try_Register_Kept_Properties has to
// supply this one if it was lost.
void Database_Profile::Set_Is_AB_Excluded(bool excluded) {
    if (excluded != Get_Is_AB_Excluded()) {
        Set(Profile().bln_AB_Excluded, excluded);
        Master_Mixpanel_->Set_User_AB_Excluded(excluded);
    }
}

// Gives the first match, or null when the user is in no test of that name. The record is the live
// one, so changes made to it need a Try_Save_File.
Shared<Info_AB_Participant> Database_Profile::Get_Info_AB_Participant_viaName(std::string_view test_name) const {
    return First(Get_List_Info_AB_Participant(), [test_name](const auto& membership) {
        return membership && engine::Same_Name(membership->str_AB_Name, test_name);
    });
}

bool Database_Profile::Get_Exists_Info_AB_Participant_viaID(int test_id) const {
    return std::ranges::any_of(Get_List_Info_AB_Participant(), With(&Info_AB_Participant::int_ID, test_id));
}

bool Database_Profile::Get_Exists_Info_AB_Participant_viaInfoGroupName(const Shared<Info_AB>& test,
                                                                       std::string_view group_name) const {
    // A null test answers false. The id and the group must match on the same membership: a user in
    // group "A" of test 3 is not found for test 3 with "B". The group name is compared exactly.
    return test && std::ranges::any_of(Get_List_Info_AB_Participant(), [&](const auto& membership) {
               return membership && membership->int_ID == test->int_ID && membership->str_Group_Name == group_name;
           });
}

void Database_Profile::Add_AB_Participant(const Shared<Info_AB_Participant>& membership) {
    // The id check keeps one membership to a test. A second one for the same test is ignored even
    // when its group differs, so changing groups means removing the old membership first.
    if (Is_Present(membership) && !Get_Exists_Info_AB_Participant_viaID(membership->int_ID)) {
        Get_List_Info_AB_Participant().push_back(membership);
        Try_Save_File();
        Master_Mixpanel_->Record_Event_AB_Participant_Assigned({membership->str_AB_Name, membership->str_Group_Name});
    }
}

void Database_Profile::Remove_AB_Participant(const Shared<Info_AB_Participant>& membership) {
    auto& memberships = Get_List_Info_AB_Participant();
    // The stored record is looked up by id, so the caller may pass another object for the same
    // test. Nothing is written when the list held no such membership.
    if (Is_Present(membership) &&
        Remove(memberships, First(memberships, With(&Info_AB_Participant::int_ID, membership->int_ID)))) {
        Try_Save_File();
    }
}

} // namespace settee
