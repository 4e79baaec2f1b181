/*
 * Builds the fields for progress summary, streak and achievement events and passes them to Record,
 * inherited from Gateway. Events with several values take a struct, which the Of overload for its
 * type turns into Fields; events with one or two values write their list directly in the Record
 * call. No method here computes or checks a value, so counts and flags that depend on each other
 * have to agree before the call. Open and close methods for the same screen take the same
 * arguments and differ in the event name alone.
 */
#include "analytics/events/progress_events.h"

#include "analytics/fields.h"

namespace settee::analytics {
namespace {

// An Active flag and its Count are independent here: a summary with WeeklyGoal_Active false and
// WeeklyGoal_Count 3 yields both values as they stand, and the count is not dropped or set to
// zero.
Fields Of(const Progress_Summary& summary) {
    return {
        {"Progress_Summary_WeeklyGoal_Active", summary.Progress_Summary_WeeklyGoal_Active},
        {"Progress_Summary_WeeklyGoal_Count", summary.Progress_Summary_WeeklyGoal_Count},
        {"Progress_Summary_Achievement_Active", summary.Progress_Summary_Achievement_Active},
        {"Progress_Summary_Achievement_Count", summary.Progress_Summary_Achievement_Count},
        {"Progress_Summary_Streak_Active", summary.Progress_Summary_Streak_Active},
        {"Progress_Summary_Streak_Count", summary.Progress_Summary_Streak_Count},
    };
}

// The three Is flags are separate keys, and nothing enforces that exactly one is true. If the
// caller sets none, the name is the one value left to tell which item was meant.
Fields Of(const Progress_Information& information) {
    return {
        {"Progress_Summary_Information_Name", information.Progress_Summary_Information_Name},
        {"Progress_Summary_Information_Is_WeeklyGoal", information.Progress_Summary_Information_Is_WeeklyGoal},
        {"Progress_Summary_Information_Is_Achievement", information.Progress_Summary_Information_Is_Achievement},
        {"Progress_Summary_Information_Is_Streak", information.Progress_Summary_Information_Is_Streak},
    };
}

// Shares the current and sets keys with the Streak_Updated overload, so the two events can be
// compared on them; the days since the last login appear in this one alone.
Fields Of(const Streak_Lost& streak) {
    return {
        {"Streak_Current_uCount", streak.Streak_Current_uCount},
        {"Streak_Sets_uCount", streak.Streak_Sets_uCount},
        {"Streak_Days_Since_Last_Login", streak.Streak_Days_Since_Last_Login},
    };
}

// Streak_Is_Current_Longest is copied and not worked out from the counts. With a current count of
// 5, a longest of 5 and the flag left at its default, the event says false.
Fields Of(const Streak_Updated& streak) {
    return {
        {"Streak_Current_uCount", streak.Streak_Current_uCount},
        {"Streak_Sets_uCount", streak.Streak_Sets_uCount},
        {"Streak_Longest_uCount", streak.Streak_Longest_uCount},
        {"Streak_Is_Current_Longest", streak.Streak_Is_Current_Longest},
    };
}

Fields Of(const Achievement_List& list) {
    return {{"Achievement_Visible_InScoreScreen_Count", list.Achievement_Visible_InScoreScreen_Count},
            {"Achievement_Earned_uCount", list.Achievement_Earned_uCount}};
}

// The last key reads Completed_Requirement, while the Achievement_Earned overload has
// Requirement_Completed. They are different keys to a reader of the data, so keep each spelling
// when editing.
Fields Of(const Achievement_Detail& detail) {
    return {
        {"Achievement_Name", detail.Achievement_Name},
        {"Achievement_Index_On_Screen", detail.Achievement_Index_On_Screen},
        {"Achievement_From_Screen", detail.Achievement_From_Screen},
        {"Achievement_Amount_Current", detail.Achievement_Amount_Current},
        {"Achievement_Requirement_Amount_Current", detail.Achievement_Requirement_Amount_Current},
        {"Achievement_Completed_Requirement_Count", detail.Achievement_Completed_Requirement_Count},
    };
}

// Holds less than Achievement_Detail: the screen, the index and the required amount are not part
// of an earned event.
Fields Of(const Achievement_Earned& earned) {
    return {
        {"Achievement_Name", earned.Achievement_Name},
        {"Achievement_Amount_Current", earned.Achievement_Amount_Current},
        {"Achievement_Requirement_Completed_Count", earned.Achievement_Requirement_Completed_Count},
    };
}

} // namespace

void Progress_Events::Record_Event_Progress_Summary_Open(const Progress_Summary& summary) {
    Record("Progress-Summary_Open", Of(summary));
}

void Progress_Events::Record_Event_Progress_Summary_Close(const Progress_Summary& summary) {
    Record("Progress-Summary_Close", Of(summary));
}

void Progress_Events::Record_Event_Progress_Summary_Information(const Progress_Information& information) {
    Record("Progress-Summary_Information", Of(information));
}

void Progress_Events::Record_Event_Streak_Lost(const Streak_Lost& streak) {
    Record("Streak_Lost", Of(streak));
}

void Progress_Events::Record_Event_Streak_Updated(const Streak_Updated& streak) {
    Record("Streak_Updated", Of(streak));
}

// The braces initialize Record's parameter directly, so no Fields type has to be named here,
// unlike in a sum of several parts. The characters behind from_screen have to stay valid until the
// call returns.
void Progress_Events::Record_Event_Streak_Open(std::string_view from_screen) {
    Record("Streak_Open", {{"From_Screen", from_screen}});
}

void Progress_Events::Record_Event_Streak_Close(std::string_view from_screen) {
    Record("Streak_Close", {{"From_Screen", from_screen}});
}

void Progress_Events::Record_Event_Achievement_List_Open(const Achievement_List& list) {
    Record("Achievement-List_Open", Of(list));
}

void Progress_Events::Record_Event_Achievement_List_Close(const Achievement_List& list) {
    Record("Achievement-List_Close", Of(list));
}

void Progress_Events::Record_Event_Achievement_Detail_Open(const Achievement_Detail& detail) {
    Record("Achievement-Detail_Open", Of(detail));
}

void Progress_Events::Record_Event_Achievement_Detail_Close(const Achievement_Detail& detail) {
    Record("Achievement-Detail_Close", Of(detail));
}

void Progress_Events::Record_Event_Achievement_Earned(const Achievement_Earned& earned) {
    Record("Achievement_Earned", Of(earned));
}

// Has its own event name, so achievements recorded this way can be told from those sent as
// Achievement_Earned. It gives the name and amount but no completed requirement count.
void Progress_Events::Record_Event_Achievement_Earned_Migration(std::string_view achievement_name,
                                                                float achievement_amount_current) {
    Record("Achievement-Earned_Migration",
           {{"Achievement_Name", achievement_name}, {"Achievement_Amount_Current", achievement_amount_current}});
}

// The count is not taken from the size of names. A call with earned_count 3 and two names passes
// on 3 and both names, so the caller has to keep them in step. An empty list still yields its key.
void Progress_Events::Record_Event_Achievement_Earned_Open(int earned_count, const std::vector<std::string>& names) {
    Record("Achievement-Earned_Open",
           {{"Achievement_Earned_Count", earned_count}, {"Achievement_List_Achievement_Names", names}});
}

// Takes the count and names again because nothing is remembered from the open event; the caller
// has to supply the same values if the two are to match.
void Progress_Events::Record_Event_Achievement_Earned_Close(int earned_count, const std::vector<std::string>& names) {
    Record("Achievement-Earned_Close",
           {{"Achievement_Earned_Count", earned_count}, {"Achievement_List_Achievement_Names", names}});
}

} // namespace settee::analytics
