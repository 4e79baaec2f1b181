// The events of score check-ins: the introduction, each card and the result.
#pragma once

#include "analytics/gateway.h"

#include <string>

namespace settee::analytics {

// Names the score and gives its order; an untouched Score_Order is recorded as 0.
struct Score {
    std::string Score_Name;
    int Score_Order = 0;
};

struct Score_Card {
    int Score_Card_Index = 0;
    int Score_Card_ID = 0;
    std::string Score_Card_Category;
};

// The answer to one card and a difference that the caller has worked out; nothing here relates the
// two numbers.
struct Score_Answer {
    float Score_Card_Result = 0;
    float Score_Card_Difference = 0;
};

// The outcome of one card for up to two players. Is_Score_Card_Full_Skip and Player_Skip_Count are
// set apart from the two Is_Skip flags, so the caller has to make them agree: if both players
// skip, that means both flags true, a skip count of 2 and the full skip true.
struct Score_Card_Final {
    int Score_Card_ID = 0;
    std::string Score_Card_Category;
    float Score_Card_Result = 0;
    float Score_Card_Difference = 0;
    bool Is_Score_Card_Full_Skip = false;
    float Player_Skip_Count = 0;
    int Player_Count = 0;
    // A skipped player's result may still be 0, the default, so read it together with the Is_Skip
    // flag below; 0 alone does not tell a skip from a result of 0.
    float Player_Result_1 = 0;
    bool Player_Result_1_Is_Skip = false;
    float Player_Result_2 = 0;
    bool Player_Result_2_Is_Skip = false;
};

struct Score_Feedback {
    int Score_Feedback_ID = 0;
    std::string Score_Feedback_Area;
    int Score_Feedback_Index = 0;
    std::string Score_Feedback_Category;
};

// Room for two positive and two negative feedback IDs. The slots are fixed members and not a list,
// so a third would need a new member here and a new key in the Of overload.
struct Score_Finish {
    bool Is_First_View = false;
    float Score_Result = 0;
    int Score_Feedback_ID_Positive_1 = 0;
    int Score_Feedback_ID_Positive_2 = 0;
    int Score_Feedback_ID_Negative_1 = 0;
    int Score_Feedback_ID_Negative_2 = 0;
};

struct Score_Differences {
    int Score_Feedback_ID_Difference_1 = 0;
    int Score_Feedback_ID_Difference_2 = 0;
};

// As the Gateway base is virtual, deriving from this class and its sister event classes gives one
// Gateway and one set of timers. Protected access hides Record from outside code.
class Score_Events : protected virtual Gateway {
public:
    void Record_Event_Score_Introduction_Open(const Score& score, float duration_from_previous_finish);
    void Record_Event_Score_Introduction_Start(const Score& score);
    void Record_Event_Score_Introduction_Close(const Score& score);
    void Record_Event_Score_Introduction_Two_Close(const Score& score);
    void Record_Event_Score_Introduction_Two_Next(const Score& score);
    void Record_Event_Score_Introduction_Two_Previous(const Score& score);
    void Record_Event_Score_Play_Blocked(const Score& score, float duration_until_available);
    void Record_Event_Score_Play_Open(const Score& score, const Score_Card& card);
    void Record_Event_Score_Play_Close(const Score& score, const Score_Card& card);
    void Record_Event_Score_Play_Next(const Score& score, const Score_Card& card, const Score_Answer& answer);
    void Record_Event_Score_Play_Previous(const Score& score, const Score_Card& card, const Score_Answer& answer);
    void Record_Event_Score_Card_Final_Result(const Score& score, const Score_Card_Final& card);
    void Record_Event_Score_Feedback_Final_Result(const Score& score, const Score_Feedback& feedback);
    void Record_Event_Score_Finish_Open(const Score& score, const Score_Finish& finish,
                                        const Score_Differences& differences);
    void Record_Event_Score_Finish_Close(const Score& score, const Score_Finish& finish);

    // Unlike the quiz and pack introductions, the opening here has a timer method as well.
    void Timer_Start_Event_Score_Introduction_Open() { Restart_Timer("Score-Introduction_Open"); }
    void Timer_Start_Event_Score_Introduction_Start() { Restart_Timer("Score-Introduction_Start"); }
    void Timer_Start_Event_Score_Introduction_Close() { Restart_Timer("Score-Introduction_Close"); }
    void Timer_Start_Event_Score_Introduction_Two_Close() { Restart_Timer("Score-Introduction-Two_Close"); }
    void Timer_Start_Event_Score_Introduction_Two_Next() { Restart_Timer("Score-Introduction-Two_Next"); }
    void Timer_Start_Event_Score_Introduction_Two_Previous() { Restart_Timer("Score-Introduction-Two_Previous"); }
    // Close, next and previous have separate names, so restarting the timer for one does not name
    // the others; a caller that shows a new card has to start each one it needs.
    void Timer_Start_Event_Score_Play_Close() { Restart_Timer("Score-Play_Close"); }
    void Timer_Start_Event_Score_Play_Next() { Restart_Timer("Score-Play_Next"); }
    void Timer_Start_Event_Score_Play_Previous() { Restart_Timer("Score-Play_Previous"); }
    void Timer_Start_Event_Score_Finish_Open() { Restart_Timer("Score-Finish_Open"); }
    void Timer_Start_Event_Score_Finish_Close() { Restart_Timer("Score-Finish_Close"); }

    // Clears the four play names together without recording anything. Introduction and finish
    // timers are not in the list, so they need their own handling.
    void Timer_Reset_Event_Score_Play_All() {
        Clear_Timers({"Score-Play_Open", "Score-Play_Close", "Score-Play_Next", "Score-Play_Previous"});
    }
};

} // namespace settee::analytics
