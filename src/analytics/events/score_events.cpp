/*
 * Records a score check-in, from the introduction through each card to the finish, as named events
 * with key-value fields. Every event begins with the fields of Score, and the methods add the
 * card, answer, feedback or finish data that belongs to the step. The Of overloads do the
 * conversion and are chosen by argument type; the joined Fields go to Record on the inherited
 * Gateway. Nothing is stored between calls or derived here, so results, differences and skip flags
 * have to be final when they are passed in.
 */
#include "analytics/events/score_events.h"

#include "analytics/fields.h"

namespace settee::analytics {
namespace {

// Part of every event below, so a key added or renamed here changes the whole group.
Fields Of(const Score& score) {
    return {{"Score_Name", score.Score_Name}, {"Score_Order", score.Score_Order}};
}

Fields Of(const Score_Card& card) {
    return {
        {"Score_Card_Index", card.Score_Card_Index},
        {"Score_Card_ID", card.Score_Card_ID},
        {"Score_Card_Category", card.Score_Card_Category},
    };
}

// Kept apart from Score_Card because the open and close events name a card without an answer,
// while next and previous carry both.
Fields Of(const Score_Answer& answer) {
    return {{"Score_Card_Result", answer.Score_Card_Result}, {"Score_Card_Difference", answer.Score_Card_Difference}};
}

// Lists the card's ID and category itself and has no Score_Card_Index, so the position of the card
// is not part of the final result. Both player slots are written whatever Player_Count says: with
// a count of 1 and the second slot untouched, the fields still hold Player_Result_2 as 0 and
// Player_Result_2_Is_Skip as false.
Fields Of(const Score_Card_Final& card) {
    return {
        {"Score_Card_ID", card.Score_Card_ID},
        {"Score_Card_Category", card.Score_Card_Category},
        {"Score_Card_Result", card.Score_Card_Result},
        {"Score_Card_Difference", card.Score_Card_Difference},
        {"Is_Score_Card_Full_Skip", card.Is_Score_Card_Full_Skip},
        {"Player_Skip_Count", card.Player_Skip_Count},
        {"Player_Count", card.Player_Count},
        {"Player_Result_1", card.Player_Result_1},
        {"Player_Result_1_Is_Skip", card.Player_Result_1_Is_Skip},
        {"Player_Result_2", card.Player_Result_2},
        {"Player_Result_2_Is_Skip", card.Player_Result_2_Is_Skip},
    };
}

Fields Of(const Score_Feedback& feedback) {
    return {
        {"Score_Feedback_ID", feedback.Score_Feedback_ID},
        {"Score_Feedback_Area", feedback.Score_Feedback_Area},
        {"Score_Feedback_Index", feedback.Score_Feedback_Index},
        {"Score_Feedback_Category", feedback.Score_Feedback_Category},
    };
}

// Unset feedback IDs are not left out; a check-in with one positive item still yields
// Score_Feedback_ID_Positive_2, with the value 0.
Fields Of(const Score_Finish& finish) {
    return {
        {"Is_First_View", finish.Is_First_View},
        {"Score_Result", finish.Score_Result},
        {"Score_Feedback_ID_Positive_1", finish.Score_Feedback_ID_Positive_1},
        {"Score_Feedback_ID_Positive_2", finish.Score_Feedback_ID_Positive_2},
        {"Score_Feedback_ID_Negative_1", finish.Score_Feedback_ID_Negative_1},
        {"Score_Feedback_ID_Negative_2", finish.Score_Feedback_ID_Negative_2},
    };
}

// Separate from Score_Finish because the open event adds these two keys and the close event does
// not.
Fields Of(const Score_Differences& differences) {
    return {{"Score_Feedback_ID_Difference_1", differences.Score_Feedback_ID_Difference_1},
            {"Score_Feedback_ID_Difference_2", differences.Score_Feedback_ID_Difference_2}};
}

} // namespace

// The duration is taken as given, with no special case for a first check-in that has no earlier
// finish; the caller decides what to pass then.
void Score_Events::Record_Event_Score_Introduction_Open(const Score& score, float duration_from_previous_finish) {
    Record("Score-Introduction_Open",
           Of(score) + Fields{{"Duration_From_Previous_Score_Finish", duration_from_previous_finish}});
}

void Score_Events::Record_Event_Score_Introduction_Start(const Score& score) {
    Record("Score-Introduction_Start", Of(score));
}

void Score_Events::Record_Event_Score_Introduction_Close(const Score& score) {
    Record("Score-Introduction_Close", Of(score));
}

// The second introduction screen has its own event names, with Two in the middle part, so its
// close is not counted with Score-Introduction_Close.
void Score_Events::Record_Event_Score_Introduction_Two_Close(const Score& score) {
    Record("Score-Introduction-Two_Close", Of(score));
}

void Score_Events::Record_Event_Score_Introduction_Two_Next(const Score& score) {
    Record("Score-Introduction-Two_Next", Of(score));
}

void Score_Events::Record_Event_Score_Introduction_Two_Previous(const Score& score) {
    Record("Score-Introduction-Two_Previous", Of(score));
}

// The one play event without a card: it has the score's two keys and the time left until play is
// possible.
void Score_Events::Record_Event_Score_Play_Blocked(const Score& score, float duration_until_available) {
    Record("Score-Play_Blocked", Of(score) + Fields{{"Duration_Until_Available", duration_until_available}});
}

void Score_Events::Record_Event_Score_Play_Open(const Score& score, const Score_Card& card) {
    Record("Score-Play_Open", Of(score) + Of(card));
}

void Score_Events::Record_Event_Score_Play_Close(const Score& score, const Score_Card& card) {
    Record("Score-Play_Close", Of(score) + Of(card));
}

// Two score keys, three card keys and two answer keys make seven fields, in that order.
void Score_Events::Record_Event_Score_Play_Next(const Score& score, const Score_Card& card,
                                                const Score_Answer& answer) {
    Record("Score-Play_Next", Of(score) + Of(card) + Of(answer));
}

void Score_Events::Record_Event_Score_Play_Previous(const Score& score, const Score_Card& card,
                                                    const Score_Answer& answer) {
    Record("Score-Play_Previous", Of(score) + Of(card) + Of(answer));
}

// Score_Card_Final is a type of its own, not derived from Score_Card, so the argument selects the
// longer Of overload.
void Score_Events::Record_Event_Score_Card_Final_Result(const Score& score, const Score_Card_Final& card) {
    Record("Score-Card_Final_Result", Of(score) + Of(card));
}

void Score_Events::Record_Event_Score_Feedback_Final_Result(const Score& score, const Score_Feedback& feedback) {
    Record("Score-Feedback_Final_Result", Of(score) + Of(feedback));
}

// Joins two score, six finish and two difference keys, ten in total.
void Score_Events::Record_Event_Score_Finish_Open(const Score& score, const Score_Finish& finish,
                                                  const Score_Differences& differences) {
    Record("Score-Finish_Open", Of(score) + Of(finish) + Of(differences));
}

// Takes no differences, so a reader who needs them has to go back to the matching open event.
void Score_Events::Record_Event_Score_Finish_Close(const Score& score, const Score_Finish& finish) {
    Record("Score-Finish_Close", Of(score) + Of(finish));
}

} // namespace settee::analytics
