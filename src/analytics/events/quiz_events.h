// The events of quizzes: the introduction, each card and the result.
#pragma once

#include "analytics/gateway.h"

#include <string>

namespace settee::analytics {

// The quiz together with the attempt at it. Quiz_Take_Count is whatever the caller sets; recording
// a retake does not raise it.
struct Quiz_Take {
    int Quiz_ID = 0;
    std::string Quiz_Name;
    int Quiz_Portfolio_ID = 0;
    int Quiz_Take_Count = 0;
};

// Index and ID are both ints, so swapping them in a braced initializer compiles and records the
// wrong card.
struct Quiz_Card {
    int Quiz_Card_Index = 0;
    int Quiz_Card_ID = 0;
};

struct Quiz_Feedback {
    int Quiz_Feedback_ID = 0;
    std::string Quiz_Feedback_Category;
};

// Shares one Gateway with the other event classes when a class derives from several of them, since
// the base is virtual. Its protected access leaves the methods below as the way in for outside
// code.
class Quiz_Events : protected virtual Gateway {
public:
    void Record_Event_Quiz_Introduction_Open(int quiz_id, std::string_view quiz_name);
    void Record_Event_Quiz_Introduction_Start(int quiz_id, std::string_view quiz_name);
    void Record_Event_Quiz_Introduction_Close(int quiz_id, std::string_view quiz_name);
    void Record_Event_Quiz_Play_Open(const Quiz_Take& take);
    void Record_Event_Quiz_Play_Close(const Quiz_Take& take, const Quiz_Card& card);
    void Record_Event_Quiz_Play_Next(const Quiz_Take& take, const Quiz_Card& card, float quiz_card_result);
    void Record_Event_Quiz_Play_Previous(const Quiz_Take& take, const Quiz_Card& card, float quiz_card_result);
    void Record_Event_Quiz_Card_Final_Result(const Quiz_Take& take, const Quiz_Card& card, float quiz_card_result);
    void Record_Event_Quiz_Feedback_Final_Result(const Quiz_Take& take, const Quiz_Feedback& feedback);
    void Record_Event_Quiz_Finish_Open(const Quiz_Take& take, const Quiz_Feedback& feedback);
    void Record_Event_Quiz_Finish_Close(const Quiz_Take& take, const Quiz_Feedback& feedback);
    void Record_Event_Quiz_Finish_Retake(const Quiz_Take& take, const Quiz_Feedback& feedback);

    // Start and close are two ways to leave the introduction, so each has a timer name of its own.
    void Timer_Start_Event_Quiz_Introduction_Start() { Restart_Timer("Quiz-Introduction_Start"); }
    void Timer_Start_Event_Quiz_Introduction_Close() { Restart_Timer("Quiz-Introduction_Close"); }
    void Timer_Start_Event_Quiz_Play_Close() { Restart_Timer("Quiz-Play_Close"); }
    void Timer_Start_Event_Quiz_Play_Next() { Restart_Timer("Quiz-Play_Next"); }
    void Timer_Start_Event_Quiz_Play_Previous() { Restart_Timer("Quiz-Play_Previous"); }
    void Timer_Start_Event_Quiz_Feedback_Final_Result() { Restart_Timer("Quiz-Feedback_Final_Result"); }
    void Timer_Start_Event_Quiz_Finish_Open() { Restart_Timer("Quiz-Finish_Open"); }
    void Timer_Start_Event_Quiz_Finish_Close() { Restart_Timer("Quiz-Finish_Close"); }
    void Timer_Start_Event_Quiz_Finish_Retake() { Restart_Timer("Quiz-Finish_Retake"); }

    // Clears both ways out of the introduction in one call, so the timer of the one not taken does
    // not remain.
    void Timer_Reset_Event_Quiz_Introduction() { Clear_Timers({"Quiz-Introduction_Start", "Quiz-Introduction_Close"}); }
    // The names repeat the literals of the play events; a renamed event has to be changed here
    // too, or its timer is no longer cleared.
    void Timer_Reset_Event_Quiz_Play() {
        Clear_Timers({"Quiz-Play_Open", "Quiz-Play_Close", "Quiz-Play_Next", "Quiz-Play_Previous"});
    }
    // Quiz-Finish_Open is not in the list, so a timer started for it is untouched by this call.
    void Timer_Reset_Event_Quiz_Finish() { Clear_Timers({"Quiz-Finish_Close", "Quiz-Finish_Retake"}); }
};

} // namespace settee::analytics
