// The fixed lists of property keys that the resets go through. Many are retired: a device keeps a
// super property until it is unregistered, whichever version set it.
#pragma once

#include <string_view>

namespace settee::analytics::keys {

// clang-format off
constexpr std::string_view activity_types[] = {
    "Question", "Game", "Exercise", "Quiz",
};

// Whole keys that Try_Migration_From_24 passes to Unregister as they stand, with no prefix added.
// The text must match exactly: the retired "U_Pack-Play_Count_Uni" goes while the live counter
// "U_Pack-Play_uCount" stays. Put no key here that a setter still writes, or the migration takes
// it off later events until it is next set. The value on the user's profile is not touched by
// these calls. The four keys also stand in `general`, so Dev_Force_Reset_User drops them too; a
// key added only here would survive that reset on a device that has not run the migration.
constexpr std::string_view retired_after_24[] = {
    "ExceptionUser", "U_Pack-Introduction_Count_Uni", "U_Pack-Play_Count_Uni", "ab_test",
};

// A tab, a hyphen and a section or a part of the score tab.
constexpr std::string_view seen_names[] = {
    "ThisWeek-Question of the Day", "ThisWeek-Welcome Package", "ThisWeek-Weekly Picks", "ThisWeek-Weekly Goal",
    "ThisWeek-Exericse - ThisWeek", "ThisWeek-Latest Packs", "ThisWeek-Continue", "Explore-Browse by type",
    "Explore-Browse by topic", "Explore-Physical Intimacy", "Explore-Healthy Relationship", "Explore-Communication",
    "Explore-Conflict", "Explore-Emotional Intimacy", "Explore-Growing Together", "Explore-Home Life",
    "Explore-Finances", "Explore-Friends and Family", "Explore-Exercises", "Explore-Other", "ThisWeek-Rate Us",
    "ThisWeek-Survey", "ThisWeek-Survey Premium", "ThisWeek-Update MoreInfo - GoalofApp", "ThisWeek-Share",
    "ThisWeek-Update MoreInfo - Features", "ThisWeek-Update MoreInfo - Living-Together",
    "ThisWeek-Update MoreInfo - Relationship-Status", "ThisWeek-Update MoreInfo - Relationship-Duration",
    "ThisWeek-Update MoreInfo - Parent-Status", "ThisWeek-Check In", "ThisWeek-Explore", "ThisWeek-Score Reminder",
    "Explore-Social IG", "Explore-Social TikTok", "Explore-Feedback", "Score-Header", "Score-Personalize", "Score-Stat",
    "Score-Achievement", "Score-Score-Empty", "Score-Score-Overview", "Score-Button", "Score-Score-History",
};

// Dev_Force_Reset_User puts two prefixes before each name, so "Check In" becomes both
// "U_Section_Saw_Ever_Check In" and "U_Section_Saw_Session_Check In".
// Try_Section_Saw_Session_Reset goes through `seen_names` instead, so a name moved from there to
// here is no longer registered as false at set-up, yet a reset still removes it. No entry repeats
// one of `seen_names`: "Check In" lacks the tab, and "Explore-Healthy Relationships" differs from
// the current name by its last letter. Keep each spelling as it is, "Exericse" included, because a
// corrected name would leave the stored key behind.
constexpr std::string_view retired_seen_names[] = {
    "Browse by topic", "Browse by type", "Check In", "Communication", "Conflict", "Continue", "Emotional Intimacy",
    "Exercises", "Exericse", "Exericse - ThisWeek", "Explore", "Explore-Exericse", "Explore-Getting Intimate",
    "Explore-Getting to Know Each Other", "Explore-Healthy Relationships", "Explore-Restoring the Connection",
    "Explore-Taking the Next Step", "Feedback", "Finances", "Friends and Family", "Getting Intimate",
    "Getting to Know Each Other", "Growing Together", "Healthy Relationship", "Healthy Relationships", "Home Life",
    "Latest Packs", "Other", "Physical Intimacy", "Question of the Day", "Rate Us", "Restoring the Connection",
    "Score Reminder", "Score-Score", "Score-Score-Button", "Share", "Social IG", "Social TikTok", "Survey",
    "Survey Premium", "Taking the Next Step", "Update MoreInfo - Features", "Update MoreInfo - GoalofApp",
    "Update MoreInfo - Living-Together", "Update MoreInfo - Parent-Status", "Update MoreInfo - Relationship-Duration",
    "Update MoreInfo - Relationship-Status", "Weekly Goal", "Weekly Picks", "Welcome Package",
};

// Whole keys, live and retired together, that Dev_Force_Reset_User unregisters without a prefix. A
// live counter may be absent if Set_User_As_New_User sets it to 0: "U_Sessions_Logged_uCount" is
// handled that way. Keys which that method does not write, such as "U_Language",
// "U_Version_Download" and "U_AB_Excluded", need their place here, or the old user's value stays
// on later events until something sets it again. The finish counters by type must equal what
// Pack_Key builds, as in "U_Pack-Finish_Quiz_uCount", so a new entry in `activity_types` does not
// reach this list by itself.
constexpr std::string_view general[] = {
    "aaaaaaaaa", "ab_test", "ExceptionUser", "U_AB_Excluded", "U_Days_Logged_uCount", "U_Language",
    "U_Notifications_Permitted_uCount", "U_Notifications_uCount", "U_Pack-Finish_uCount",
    "U_Pack-Introduction_Count_Uni", "U_Pack-Introduction_uCount", "U_Pack-Play_Count_Uni", "U_Pack-Play_uCount",
    "U_Rating_Score", "U_Version_Current", "U_Version_Download", "U_Single-Cycle_uCount", "U_Daily-Cycle_uCount",
    "U_Single-Finish_uCount", "U_Pack-Finish_Exercise_uCount", "U_Pack-Finish_Game_uCount",
    "U_Pack-Finish_Question_uCount", "U_Pack-Finish_Quiz_uCount",
};

// After "U_Section_".
constexpr std::string_view sections[] = {
    "CheckIn_Latest", "Check In", "Communication", "Conflict", "Continue", "Emotional Intimacy", "Exercises", "Explore",
    "Feedback", "Finances", "Friends and Family", "Growing Together", "Healthy Relationship", "Home Life",
    "Latest Packs", "Other", "Physical Intimacy", "Question of the Day", "Rate Us", "Score Reminder", "Share",
    "Social IG", "Social TikTok", "Survey", "Survey Premium", "Weekly Goal", "Weekly Picks", "Welcome Package",
    "Update Goal",
};

// After "U_MI_".
constexpr std::string_view questionnaire[] = {
    "GoalofApp_Is_Info_MoreInfo_Options", "GoalofApp", "Relationship-Duration", "Relationship-Status", "a", "b", "c",
    "Intimacy-Level", "Parent-Status", "Living-Together", "Did_Names", "Did_Name_Change", "GoalofApp_Selected_Count",
    "GoalofApp_Selection_1", "GoalofApp_Selection_2", "GoalofApp_Selection_3", "GoalofApp_Selection_4",
    "GoalofApp_Selection_5", "GoalofApp_Selection_6", "GoalofApp_Is_Conflicts", "GoalofApp_Is_Emotional Intimacy",
    "GoalofApp_Is_Learn", "GoalofApp_Is_Quality Time", "GoalofApp_Is_Serious topics", "GoalofApp_Is_Sex Intimacy",
    "Features", "Features_Is_Achievements", "Features_Is_Daily", "Features_Is_Packs", "Features_Is_Progress",
    "Features_Is_Weekly Goals", "Features_Selected_Count", "Features_Selection_1", "Features_Selection_2",
    "Features_Selection_3", "Features_Selection_4", "Features_Selection_5", "Living-Together_Is_No Close",
    "Living-Together_Is_No Long Distance", "Living-Together_Is_Yes", "Living-Together_Selected_Count",
    "Living-Together_Selection_1", "Living-Together_Selection_2", "Living-Together_Selection_3",
    "Parent-Status_Is_Expecting", "Parent-Status_Is_No", "Parent-Status_Is_Yes", "Parent-Status_Selected_Count",
    "Parent-Status_Selection_1", "Parent-Status_Selection_2", "Parent-Status_Selection_3",
    "Relationship-Duration_Is_1-4 years", "Relationship-Duration_Is_10+ years", "Relationship-Duration_Is_5-10 years",
    "Relationship-Duration_Is_6-1 year", "Relationship-Duration_Is_Less than 6months",
    "Relationship-Duration_Selected_Count", "Relationship-Duration_Selection_1", "Relationship-Duration_Selection_2",
    "Relationship-Duration_Selection_3", "Relationship-Duration_Selection_4", "Relationship-Duration_Selection_5",
    "Relationship-Status_Is_Dating", "Relationship-Status_Is_Engaged", "Relationship-Status_Is_Hanging",
    "Relationship-Status_Is_Married", "Relationship-Status_Is_Relationship", "Relationship-Status_Selected_Count",
    "Relationship-Status_Selection_1", "Relationship-Status_Selection_2", "Relationship-Status_Selection_3",
    "Relationship-Status_Selection_4", "Relationship-Status_Selection_5",
};

// Names of tests, each of which is itself the whole key: Set_User_AB registers the group under the
// test's name with nothing added, and Dev_Force_Reset_User unregisters the same text. A name must
// therefore equal the one given to Set_User_AB, letter for letter. "AB_Tabs" and "AB_Tabs_Two" are
// separate keys, and removing one leaves the other. Nothing fills this list from the running
// tests, so a new test has to be added by hand; without its entry, the group of the old user stays
// on later events after a reset. Ended tests stay listed for devices that still hold them.
constexpr std::string_view ab_tests[] = {
    "AB_Section_New", "AB_MoreInfoSort", "AB_PackIntro", "AB_PackSort", "AB_SectionSort", "AB_Section_Names",
    "AB_WeeklyLabelWording", "AB_SectionRestoringConnectName", "AB_WelcomeFlow", "AB_Exercise",
    "AB_Personalization_SectionSort", "AB_Blank_10270", "AB_Section_Feedback", "AB_Section_Share",
    "AB_Welcome_PersonalizeSkip", "AB_Welcome_Images", "AB_SectionNames", "AB_Exercise_Two", "AB_Weekly_Name",
    "AB_WelcomeGift_Duration", "AB_Daily_Description", "AB_Section_Tab_Share", "AB_Section_Tab_Feedback", "AB_Tabs",
    "AB_Daily_Interactive", "AB_Blank_10280", "AB_Daily_Dot", "AB_Daily_Description_Two", "AB_WelcomeGift_Packs",
    "AB_Daily_Attention", "AB_WelcomeGift_Description", "AB_PackIntroduction_SwitchCTA", "AB_Weekly_Name_Two",
    "AB_WelcomeGift_Duration_Two", "AB_Section_Tab_Feedback_Two", "AB_Tabs_Two", "AB_Section_Explore",
    "AB_Tab_Explore_Notification", "AB_Tab_Explore_Loc", "AB_Footer_Color", "AB_Share_Question_Active",
    "AB_Goal_Active", "AB_Blank_10290", "AB_Blank_102100", "AB_WelcomeGift_Packs_Two", "AB_Goal_Trigger_Active",
    "AB_Goal_Completion_Over", "AB_Blank_102110", "AB_Section_Share_Survey", "AB_Section_Latest", "AB_Explore_Sections",
    "AB_Score_Version", "AB_Blank_102130", "AB_Streak_Active", "AB_ScreenProgress_Stat_Active", "AB_Achievement_Active",
    "AB_ScreenProgress_Personalization_Active", "AB_Blank_102150", "AB_Blank_102160", "AB_Blank_102170",
    "AB_Goalofapp_Selection", "AB_Section_Continue_Active", "AB_Blank_102180", "AB_Personalization_Weekly_Packs",
    "AB_MoreInfo_LivingTogether_Option", "AB_Blank_102190", "AB_Personalization_ThisWeek_Name", "AB_Explore_Browse",
    "AB_Blank_102200", "AB_Onboard_Questions_PerPage", "AB_Onboard_Feature_Question", "AB_Daily_Size",
    "AB_Blank_102210", "AB_Explore_Section_Sort", "AB_Pack_Play_Clarity", "AB_Quizzes", "AB_Browse_Type_Exercise",
    "AB_Finish_Flow", "AB_Progression_Tab_Sort", "AB_Weekly_Goal_Size",
};
// clang-format on

} // namespace settee::analytics::keys
