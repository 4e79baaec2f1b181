/*
 * Logs days into the runs kept in the profile, where the last run is the one that grows. At
 * launch, today is compared with that run, and an empty one is opened if it no longer continues. A
 * newly logged day is saved first and then passed on to the button, the analytics and the
 * achievement. The run that gained it is remembered until the streak screen closes, which also
 * hands control back to the canvas flow.
 */
#include "progress/streak/master_streak.h"

#include "analytics/master_mixpanel.h"
#include "frame/clock/master_timer.h"
#include "frame/flow/master_canvas_flow.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/triggers.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

constexpr std::string_view canvas = "Canvas_Streak";

} // namespace

void Master_Streak::Enable_Initiate() {
    // Comes first, so that the user values and the button below already show a streak that has
    // just been lost.
    Try_Lost_Streak();
    Try_Record_Mixpanel_Set_User();
    Try_Update_Visual_Buttons();
}

void Master_Streak::Try_Lost_Streak() {
    if (Get_Is_Date_Logged_PartOfLatestSet(Master_Timer_->Get_Now_withTime(true))) {
        return;
    }
    // Without any run there is no streak to lose, so no event is sent, but a first run is still
    // opened below.
    if (Get_Sets_Count() > 0) {
        // Has to be recorded before the new run opens. After runs of 3 and 5 days it reports a
        // streak of 5 and 2 sets; afterwards these would read 0 and 3.
        Master_Mixpanel_->Record_Event_Streak_Lost({.Streak_Current_uCount = Get_Streak_Current(),
                                                    .Streak_Sets_uCount = Get_Sets_Count(),
                                                    .Streak_Days_Since_Last_Login = Get_Days_Since_Last_Login()});
    }
    Start_New_Run();
}

// The empty run brings the current streak to 0 and adds one to the sets, but leaves the longest
// streak as it was.
void Master_Streak::Start_New_Run() {
    Database_Profile_->Get_List_Date_Logged().push_back(Make<Info_LstStr>());
    Database_Profile_->Try_Save_File();
    Record_Streak_Updated();
}

void Master_Streak::Try_Add_New_Date_To_Latest_Streak_Set(std::string_view date) {
    // Later finishes on the same day end here, so they neither lengthen the run nor send the
    // events again.
    if (Get_Is_Logged(date)) {
        return;
    }
    auto& runs = Database_Profile_->Get_List_Date_Logged();
    // The append below needs a last run to write to, even if none has been opened yet.
    if (runs.empty()) {
        runs.push_back(Make<Info_LstStr>());
    }
    runs.back()->lststr_Value.emplace_back(date);
    Database_Profile_->Try_Save_File();
    // Points at the profile's own run, so days added to it later show up here as well.
    Info_LstStr_Made_Progress_ = runs.back();

    Try_Update_Visual_Buttons();
    Try_Record_Mixpanel_Set_User();
    Record_Streak_Updated();
    Master_Achievement_->Try_Raise_Achievement_To(trigger::Streak_Longest, Get_Streak_Current());
}

streak::Run Master_Streak::Get_Current_Run() const {
    const auto& runs = Database_Profile_->Get_List_Date_Logged();
    return runs.empty() ? streak::Run() : streak::Run(runs.back()->lststr_Value);
}

// A run is as long as its number of logged days: runs of 3, 5 and 2 give 5, and no runs give 0.
float Master_Streak::Get_Streak_Longest() const {
    std::size_t longest = 0;
    for (const auto& run : Database_Profile_->Get_List_Date_Logged()) {
        longest = std::max(longest, run->lststr_Value.size());
    }
    return static_cast<float>(longest);
}

// A run that is still empty counts as a set too.
float Master_Streak::Get_Sets_Count() const {
    return static_cast<float>(Database_Profile_->Get_List_Date_Logged().size());
}

std::string Master_Streak::Get_Latest_Date_Of_Current_Streak() const {
    const auto run = Get_Current_Run();
    return run.empty() ? std::string() : run.back();
}

bool Master_Streak::Get_Is_Logged(std::string_view date) const {
    return Master_Timer::Get_Is_Same_Date_IgnoreTime(Get_Latest_Date_Of_Current_Streak(), date);
}

bool Master_Streak::Get_Is_Streak_Completed_ForToday() const {
    return Get_Is_Logged(Master_Timer_->Get_Now_withTime(true));
}

bool Master_Streak::Get_Is_Date_Logged_PartOfLatestSet(std::string_view date) const {
    return Get_Sets_Count() > 0 && streak::Continues(Get_Current_Run(), date);
}

float Master_Streak::Get_Days_Since_Last_Login() const {
    const float seconds = Master_Timer::Get_Duration_Between_FromDate_ToDate(Get_Latest_Date_Of_Current_Streak(),
                                                                             Master_Timer_->Get_Now_withTime(true));
    // Rounding up counts a day that has only begun, and the subtraction takes it off again: 60
    // hours round up to 3 days and give 2. An empty run has no date to measure from, so it gives
    // 0.
    return Get_Current_Run().empty() ? 0 : Master_Timer::Try_Convert_Seconds_To_Days_RoundUp(seconds, true) - 1;
}

void Master_Streak::Open_Canvas(std::string from_screen, bool is_half) {
    // Kept until the screen closes, since the close event names the same origin.
    _str_FromScreen = std::move(from_screen);
    _panel->Set_Is_Half(is_half);
    Update_Visual();
    // The panel's texts are already formatted when they are set, so a change of language needs a
    // full redraw.
    Listen(Master_Loc_->On_Language_Changed(), [this] { Update_Visual(); });
    Master_Mixpanel_->Record_Event_Streak_Open(_str_FromScreen);
    Master_Mixpanel_->Timer_Start_Event_Streak_Close();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName(canvas);
    _panel->Try_Celebrate(Get_Current_Run());
}

void Master_Streak::Try_Canvas_Click(std::string_view command) {
    // A tap on close is dropped, not queued, while the canvas is blocked.
    if (command == "Close" && !Master_Canvas_->Get_Is_Blocked()) {
        Close_Canvas();
    }
}

void Master_Streak::Close_Canvas() {
    Master_Mixpanel_->Record_Event_Streak_Close(_str_FromScreen);
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Close_ViaName(canvas);
    // Cleared before the flow goes on, so that whatever it opens next finds Get_Has_Made_Progress
    // false.
    Try_Clear_Streak_Made_Progress();
    Master_Canvas_Flow_->Try_Flow_Streak_Close("Streak");
}

void Master_Streak::Update_Visual() {
    _panel->Update_Visual(Get_Current_Run());
}

void Master_Streak::Try_Update_Visual_Buttons() {
    Get_Button().Update_Visual(engine::Number(Get_Streak_Current()));
    Get_Button().Set_Is_Completed_ForToday(Get_Is_Streak_Completed_ForToday());
}

void Master_Streak::Record_Streak_Updated() {
    const float current = Get_Streak_Current();
    const float longest = Get_Streak_Longest();
    // The current run is among those searched for the longest, so it can equal that but not exceed
    // it. The last field is therefore true on a tie, including 0 against 0.
    Master_Mixpanel_->Record_Event_Streak_Updated({.Streak_Current_uCount = current,
                                                   .Streak_Sets_uCount = Get_Sets_Count(),
                                                   .Streak_Longest_uCount = longest,
                                                   .Streak_Is_Current_Longest = current >= longest});
}

void Master_Streak::Try_Record_Mixpanel_Set_User() {
    Master_Mixpanel_->Set_User_Streak_Current(Get_Streak_Current());
    Master_Mixpanel_->Set_User_Streak_Longest(Get_Streak_Longest());
    Master_Mixpanel_->Set_User_Streak_Sets(Get_Sets_Count());
}

void Master_Streak::Dev_Update_Visual() {
    Update_Visual();
    Try_Update_Visual_Buttons();
    Try_Record_Mixpanel_Set_User();
}

// Acts like a launch after a missed day, but sends no event for a lost streak.
void Master_Streak::Dev_ForceRefresh() {
    Start_New_Run();
    Try_Record_Mixpanel_Set_User();
    Try_Update_Visual_Buttons();
}

} // namespace settee
