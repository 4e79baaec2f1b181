/*
 * Records the steps of a quiz, from the introduction through the cards to the finish, as named
 * events with key-value fields. Introduction methods take a bare ID and name, while the later ones
 * take a Quiz_Take and add the card or feedback through the Of overload for its type. Each method
 * ends in one Record call on the inherited Gateway and keeps nothing for the next, so the caller
 * supplies the quiz data every time.
 */
#include "analytics/events/quiz_events.h"

#include "analytics/fields.h"

namespace settee::analytics {
namespace {

// Uses the same Quiz_ID and Quiz_Name keys as the introduction events, which lets a take be
// matched to its introduction; a change to either literal has to be made in both places.
Fields Of(const Quiz_Take& take) {
    return {
        {"Quiz_ID", take.Quiz_ID},
        {"Quiz_Name", take.Quiz_Name},
        {"Quiz_Portfolio_ID", take.Quiz_Portfolio_ID},
        {"Quiz_Take_Count", take.Quiz_Take_Count},
    };
}

Fields Of(const Quiz_Card& card) {
    return {{"Quiz_Card_Index", card.Quiz_Card_Index}, {"Quiz_Card_ID", card.Quiz_Card_ID}};
}

Fields Of(const Quiz_Feedback& feedback) {
    return {{"Quiz_Feedback_ID", feedback.Quiz_Feedback_ID},
            {"Quiz_Feedback_Category", feedback.Quiz_Feedback_Category}};
}

} // namespace

// No Quiz_Take is asked for, so the portfolio ID and take count are absent from the introduction
// events.
void Quiz_Events::Record_Event_Quiz_Introduction_Open(int quiz_id, std::string_view quiz_name) {
    Record("Quiz-Introduction_Open", {{"Quiz_ID", quiz_id}, {"Quiz_Name", quiz_name}});
}

void Quiz_Events::Record_Event_Quiz_Introduction_Start(int quiz_id, std::string_view quiz_name) {
    Record("Quiz-Introduction_Start", {{"Quiz_ID", quiz_id}, {"Quiz_Name", quiz_name}});
}

void Quiz_Events::Record_Event_Quiz_Introduction_Close(int quiz_id, std::string_view quiz_name) {
    Record("Quiz-Introduction_Close", {{"Quiz_ID", quiz_id}, {"Quiz_Name", quiz_name}});
}

void Quiz_Events::Record_Event_Quiz_Play_Open(const Quiz_Take& take) {
    Record("Quiz-Play_Open", Of(take));
}

// Adds the card that was showing, which Quiz-Play_Open leaves out, but no result for it.
void Quiz_Events::Record_Event_Quiz_Play_Close(const Quiz_Take& take, const Quiz_Card& card) {
    Record("Quiz-Play_Close", Of(take) + Of(card));
}

// The result is the caller's float, passed on as it is: four take keys, two card keys and this one
// make seven.
void Quiz_Events::Record_Event_Quiz_Play_Next(const Quiz_Take& take, const Quiz_Card& card, float quiz_card_result) {
    Record("Quiz-Play_Next", Of(take) + Of(card) + Fields{{"Quiz_Card_Result", quiz_card_result}});
}

void Quiz_Events::Record_Event_Quiz_Play_Previous(const Quiz_Take& take, const Quiz_Card& card,
                                                  float quiz_card_result) {
    Record("Quiz-Play_Previous", Of(take) + Of(card) + Fields{{"Quiz_Card_Result", quiz_card_result}});
}

void Quiz_Events::Record_Event_Quiz_Card_Final_Result(const Quiz_Take& take, const Quiz_Card& card,
                                                      float quiz_card_result) {
    Record("Quiz-Card_Final_Result", Of(take) + Of(card) + Fields{{"Quiz_Card_Result", quiz_card_result}});
}

void Quiz_Events::Record_Event_Quiz_Feedback_Final_Result(const Quiz_Take& take, const Quiz_Feedback& feedback) {
    Record("Quiz-Feedback_Final_Result", Of(take) + Of(feedback));
}

void Quiz_Events::Record_Event_Quiz_Finish_Open(const Quiz_Take& take, const Quiz_Feedback& feedback) {
    Record("Quiz-Finish_Open", Of(take) + Of(feedback));
}

void Quiz_Events::Record_Event_Quiz_Finish_Close(const Quiz_Take& take, const Quiz_Feedback& feedback) {
    Record("Quiz-Finish_Close", Of(take) + Of(feedback));
}

void Quiz_Events::Record_Event_Quiz_Finish_Retake(const Quiz_Take& take, const Quiz_Feedback& feedback) {
    Record("Quiz-Finish_Retake", Of(take) + Of(feedback));
}

} // namespace settee::analytics
