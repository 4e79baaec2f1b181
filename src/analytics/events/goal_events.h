// The events of the weekly goal, and of the screens that a finished activity leads to.
#pragma once

#include "analytics/gateway.h"

#include <string>
#include <vector>

namespace settee::analytics {

// Identifies the activity that brought up a screen. The type goes along with the ID in every event
// that uses this struct, so an ID need not be unique across types.
struct Trigger {
    std::string Trigger_Activity_Type;
    int Trigger_Activity_ID = 0;
    std::string Trigger_Activity_Name;
};

struct Goal_Progress {
    bool Trigger_Is_Repeat = false;
    // Two percentages are sent, this one and Complete_Percent_NoLimit. No cap is applied here, so
    // any limit on the first has to be in place before the struct is filled.
    float Complete_Percent_Current = 0;
    int Tip_Number_Visible = 0;
    float Complete_Percent_NoLimit = 0;
};

// Shared by the refresh and the finish of a goal, so both events describe it with the same keys.
struct Goal {
    int Activity_ID = 0;
    int Goal_ID = 0;
    std::string Goal_Name;
    int Goal_Order = 0;
};

// Three groups of the same shape, for packs, daily activities and scores: a counter, the completed
// IDs and a repeat flag. The lists are passed on in the caller's order, with duplicates kept, and
// an empty list is still a field of the event.
struct Goal_Completion {
    float Days_To_Complete = 0;
    bool Has_Repeat = false;
    int Pack_Counter = 0;
    std::vector<int> Pack_Completed_ID_List;
    bool Has_Repeat_Pack = false;
    int Daily_Counter = 0;
    std::vector<int> Daily_Completed_ID_List;
    bool Has_Repeat_Daily = false;
    int Score_Counter = 0;
    std::vector<int> Score_Completed_ID_List;
    bool Has_Repeat_Score = false;
};

// Callers fill the structs above and never see Gateway, which is a protected base. It is also
// virtual, so that event groups combined in one class share it.
class Goal_Events : protected virtual Gateway {
public:
    void Record_Event_Goal_Explanation_Open(const Trigger& trigger, std::string_view from_screen);
    void Record_Event_Goal_Explanation_Continue(const Trigger& trigger);
    void Record_Event_Goal_Progress_Open(const Trigger& trigger, const Goal_Progress& progress);
    void Record_Event_Goal_Progress_Continue(const Trigger& trigger);
    void Record_Event_Goal_Refresh(const Goal& goal, float days_left_to_complete);
    void Record_Event_Goal_Finished(const Goal& goal, const Goal_Completion& completion);
    void Record_Event_RateUs_Prompt_Open(const Trigger& trigger, float activity_duration);
    void Record_Event_RateUs_Prompt_Rate(const Trigger& trigger, float activity_duration);
    void Record_Event_RateUs_Prompt_Later(const Trigger& trigger, float activity_duration);

    // The four timers belong to the events that end a screen, Continue, Rate or Later, and not to
    // the Open events. Start them when the screen appears.
    void Timer_Start_Event_Goal_Explanation_Continue() { Restart_Timer("Goal-Explanation_Continue"); }
    void Timer_Start_Event_Goal_Progress_Continue() { Restart_Timer("Goal-Progress_Continue"); }
    void Timer_Start_Event_RateUs_Prompt_Rate() { Restart_Timer("RateUs-Prompt_Rate"); }
    void Timer_Start_Event_RateUs_Prompt_Later() { Restart_Timer("RateUs-Prompt_Later"); }

    // The rating prompt ends in either Rate or Later, so the timer of the answer not chosen can be
    // dropped by its own call.
    void Timer_Stop_Event_RateUs_Prompt_Rate() { Clear_Timers({"RateUs-Prompt_Rate"}); }
    void Timer_Stop_Event_RateUs_Prompt_Later() { Clear_Timers({"RateUs-Prompt_Later"}); }
};

} // namespace settee::analytics
