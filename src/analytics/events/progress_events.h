// The events of the progress summary, streaks and achievements.
#pragma once

#include "analytics/gateway.h"

#include <string>
#include <vector>

namespace settee::analytics {

// Pairs a flag with a count for the weekly goal, achievements and the streak. The defaults are
// false and 0, so an area the caller skips is recorded as inactive with nothing counted.
struct Progress_Summary {
    bool Progress_Summary_WeeklyGoal_Active = false;
    int Progress_Summary_WeeklyGoal_Count = 0;
    bool Progress_Summary_Achievement_Active = false;
    int Progress_Summary_Achievement_Count = 0;
    bool Progress_Summary_Streak_Active = false;
    int Progress_Summary_Streak_Count = 0;
};

// Says which item of the summary the information was about, by name and by one flag for each kind.
struct Progress_Information {
    std::string Progress_Summary_Information_Name;
    bool Progress_Summary_Information_Is_WeeklyGoal = false;
    bool Progress_Summary_Information_Is_Achievement = false;
    bool Progress_Summary_Information_Is_Streak = false;
};

// The counts are floats here, although the names suggest whole numbers; the days can therefore
// hold a fraction.
struct Streak_Lost {
    float Streak_Current_uCount = 0;
    float Streak_Sets_uCount = 0;
    float Streak_Days_Since_Last_Login = 0;
};

// The caller has to set the flag itself, after it has brought the longest count up to date, or the
// event contradicts its own numbers.
struct Streak_Updated {
    float Streak_Current_uCount = 0;
    float Streak_Sets_uCount = 0;
    float Streak_Longest_uCount = 0;
    bool Streak_Is_Current_Longest = false;
};

struct Achievement_List {
    int Achievement_Visible_InScoreScreen_Count = 0;
    int Achievement_Earned_uCount = 0;
};

// Describes one achievement as seen on a screen, with the amount reached beside the amount
// required: 7 and 10 would mean seven out of ten.
struct Achievement_Detail {
    std::string Achievement_Name;
    int Achievement_Index_On_Screen = 0;
    std::string Achievement_From_Screen;
    float Achievement_Amount_Current = 0;
    float Achievement_Requirement_Amount_Current = 0;
    int Achievement_Completed_Requirement_Count = 0;
};

struct Achievement_Earned {
    std::string Achievement_Name;
    float Achievement_Amount_Current = 0;
    int Achievement_Requirement_Completed_Count = 0;
};

// The Gateway base is virtual, so a class that also derives from the other event classes has one
// Gateway, not one per group. Protected access keeps the plain Record call out of reach of outside
// code.
class Progress_Events : protected virtual Gateway {
public:
    void Record_Event_Progress_Summary_Open(const Progress_Summary& summary);
    void Record_Event_Progress_Summary_Close(const Progress_Summary& summary);
    void Record_Event_Progress_Summary_Information(const Progress_Information& information);
    void Record_Event_Streak_Lost(const Streak_Lost& streak);
    void Record_Event_Streak_Updated(const Streak_Updated& streak);
    void Record_Event_Streak_Open(std::string_view from_screen);
    void Record_Event_Streak_Close(std::string_view from_screen);
    void Record_Event_Achievement_List_Open(const Achievement_List& list);
    void Record_Event_Achievement_List_Close(const Achievement_List& list);
    void Record_Event_Achievement_Detail_Open(const Achievement_Detail& detail);
    void Record_Event_Achievement_Detail_Close(const Achievement_Detail& detail);
    void Record_Event_Achievement_Earned(const Achievement_Earned& earned);
    void Record_Event_Achievement_Earned_Migration(std::string_view achievement_name, float achievement_amount_current);
    void Record_Event_Achievement_Earned_Open(int earned_count, const std::vector<std::string>& names);
    void Record_Event_Achievement_Earned_Close(int earned_count, const std::vector<std::string>& names);

    // These timers belong to close events, so each is meant to start when its screen opens. The
    // name has to equal the one in the matching Record_Event method; the compiler cannot check
    // this.
    void Timer_Start_Event_Progress_Summary_Close() { Restart_Timer("Progress-Summary_Close"); }
    void Timer_Start_Event_Streak_Close() { Restart_Timer("Streak_Close"); }
    void Timer_Start_Event_Achievement_List_Close() { Restart_Timer("Achievement-List_Close"); }
    void Timer_Start_Event_Achievement_Detail_Close() { Restart_Timer("Achievement-Detail_Close"); }
    // The name has a hyphen after Achievement, unlike Achievement_Earned, which is a different
    // event.
    void Timer_Start_Event_Achievement_Earned_Close() { Restart_Timer("Achievement-Earned_Close"); }
};

} // namespace settee::analytics
