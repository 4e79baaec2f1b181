// The events of packs, from the introduction to the rating, and of the question of the day.
#pragma once

#include "analytics/gateway.h"

#include <string>

namespace settee::analytics {

// Describes the pack an event concerns. The strings start empty and the event methods do not check
// them, so a member the caller forgets is recorded as an empty string.
struct Pack {
    std::string Pack_Name;
    std::string Pack_Type;
    std::string Pack_Section_Name;
    std::string Pack_Origin_Section_Name;
    std::string Pack_Screen_Name;
};

// Index defaults to 0, so an unset card looks the same as one whose index really is 0.
struct Pack_Card {
    int Index = 0;
    std::string QuestionID;
};

// Sentiment and its number are set separately and nothing here keeps them in step, so the caller
// has to fill both from the same answer.
struct Rating {
    std::string Sentiment;
    float Sentiment_Numeric = 0;
};

struct Pack_Feedback {
    std::string Source;
    std::string Quality;
    std::string Description;
};

struct Daily_Question {
    std::string Activity_Name;
    int Question_ID = 0;
    int Question_Order = 0;
    std::string Task_Type;
};

struct Daily_Play {
    std::string Activity_Name;
    std::string Activity_Type;
    std::string Task_Type;
    int Question_Order = 0;
    std::string Question_ID;
    std::string Section_Name;
};

// Virtual inheritance gives a class that combines several event classes one shared Gateway, which
// that most derived class has to construct. Because the base is protected, outside code can use
// the Record_Event and Timer methods but cannot reach Record through this class.
class Pack_Events : protected virtual Gateway {
public:
    void Record_Event_Share_Question(const Pack& pack, std::string_view question_id, int activity_id);
    void Record_Event_Pack_Introduction_Open(const Pack& pack, bool is_label_new_active);
    void Record_Event_Pack_Introduction_Close(const Pack& pack);
    void Record_Event_Pack_Introduction_Start(const Pack& pack);
    void Record_Event_Pack_Play_Open(const Pack& pack, const Pack_Card& card);
    void Record_Event_Pack_Play_Close(const Pack& pack, const Pack_Card& card);
    void Record_Event_Pack_Play_Next(const Pack& pack, const Pack_Card& card);
    void Record_Event_Pack_Play_Previous(const Pack& pack, const Pack_Card& card);
    void Record_Event_Pack_Finish_Rating_Open(const Pack& pack, float duration_to_finish);
    void Record_Event_Pack_Finish_Rating_Close(const Pack& pack, float duration_to_finish);
    void Record_Event_Pack_Finish_Feedback_Open(const Pack& pack, float duration_to_finish);
    void Record_Event_Pack_Finish_Feedback_Close(const Pack& pack, float duration_to_finish);
    void Record_Event_Pack_Finish_Skip(const Pack& pack, float duration_to_finish);
    void Record_Event_Pack_Rating(const Pack& pack, const Rating& rating, float duration_to_finish);
    void Record_Event_Pack_Feedback(const Pack& pack, const Rating& rating, const Pack_Feedback& feedback,
                                    float duration_to_finish);
    void Record_Event_Daily_Refresh(const Daily_Question& question);
    void Record_Event_Daily_Play_Open(const Daily_Play& play);
    void Record_Event_Daily_Play_Close(const Daily_Play& play, float duration_to_finish);
    void Record_Event_Daily_Rating(const Rating& rating, const Daily_Question& question, float duration_to_finish);

    // The name has to match, character for character, the one Record_Event_Pack_Introduction_Close
    // passes to Record. Both are plain strings, so a mismatch still compiles; the same holds for
    // the other timer methods.
    void Timer_Start_Event_Pack_Introduction_Close() { Restart_Timer("Pack-Introduction_Close"); }
    void Timer_Start_Event_Pack_Introduction_Start() { Restart_Timer("Pack-Introduction_Start"); }
    void Timer_Start_Event_Pack_Play_Close() { Restart_Timer("Pack-Play_Close"); }
    void Timer_Start_Event_Pack_Play_Next() { Restart_Timer("Pack-Play_Next"); }
    void Timer_Start_Event_Pack_Play_Previous() { Restart_Timer("Pack-Play_Previous"); }
    // Names the opening of the rating screen; the rating itself has a separate timer name,
    // Pack_Rating.
    void Timer_Start_Event_Pack_Finish_Rating_Open() { Restart_Timer("Pack-Finish-Rating_Open"); }
    void Timer_Start_Event_Pack_Rating() { Restart_Timer("Pack_Rating"); }
    void Timer_Start_Event_Daily_Play_Close() { Restart_Timer("Daily-Play_Close"); }
    void Timer_Start_Event_Daily_Rating() { Restart_Timer("Daily_Rating"); }

    // Clears the timer without recording an event. The Stop and Reset methods both go through
    // Clear_Timers, so the two words mark no difference in behaviour.
    void Timer_Stop_Event_Pack_Introduction_Close() { Clear_Timers({"Pack-Introduction_Close"}); }
    void Timer_Stop_Event_Pack_Introduction_Start() { Clear_Timers({"Pack-Introduction_Start"}); }
    // A new Pack-Play event with a timer has to be added to this list, or its timer is not cleared
    // with the others.
    void Timer_Reset_Event_Pack_Play_All() {
        Clear_Timers({"Pack-Play_Open", "Pack-Play_Close", "Pack-Play_Next", "Pack-Play_Previous"});
    }
    // Leaves out Pack-Play_Close, so a timer for the play as a whole is not touched when those for
    // moving between cards are cleared.
    void Timer_Reset_Event_Pack_Play_NextNPrevious() { Clear_Timers({"Pack-Play_Next", "Pack-Play_Previous"}); }
    void Timer_Reset_Event_Daily_Rating() { Clear_Timers({"Daily_Rating"}); }
    void Timer_Reset_Event_Daily_Play_Close() { Clear_Timers({"Daily-Play_Close"}); }
};

} // namespace settee::analytics
