/*
 * Turns pack and daily-question structs into key-value fields and hands them to Record, inherited
 * from Gateway. Each struct has its own Of overload, picked by argument type; the Record_Event
 * methods join the results with + and append loose values, such as a duration, as one more Fields.
 * The methods here keep no state: each call builds its fields from its arguments and makes a
 * single Record call. Event names and keys are string literals, so renaming a struct member leaves
 * the recorded key unchanged, while editing a literal changes what is recorded.
 */
#include "analytics/events/pack_events.h"

#include "analytics/fields.h"

namespace settee::analytics {
namespace {

// Each method below that takes a Pack starts its fields with this set, so a key added here reaches
// the share, introduction, play, finish, rating and feedback events at once.
Fields Of(const Pack& pack) {
    return {
        {"Pack_Name", pack.Pack_Name},
        {"Pack_Type", pack.Pack_Type},
        {"Pack_Section_Name", pack.Pack_Section_Name},
        {"Pack_Origin_Section_Name", pack.Pack_Origin_Section_Name},
        {"Pack_Screen_Name", pack.Pack_Screen_Name},
    };
}

// The key is spelled QuestionID here, while the share and daily events use Question_ID, so a
// reader of the data has to look for both spellings.
Fields Of(const Pack_Card& card) {
    return {{"Index", card.Index}, {"QuestionID", card.QuestionID}};
}

Fields Of(const Rating& rating) {
    return {{"Sentiment", rating.Sentiment}, {"Sentiment_Numeric", rating.Sentiment_Numeric}};
}

// Members are not filtered: an untouched Description still yields its key, with an empty string as
// the value.
Fields Of(const Pack_Feedback& feedback) {
    return {
        {"Source", feedback.Source},
        {"Quality", feedback.Quality},
        {"Description", feedback.Description},
    };
}

Fields Of(const Daily_Question& question) {
    return {
        {"Activity_Name", question.Activity_Name},
        {"Question_ID", question.Question_ID},
        {"Question_Order", question.Question_Order},
        {"Task_Type", question.Task_Type},
    };
}

// Question_ID is text here, whereas the Daily_Question overload puts an int under the same key.
Fields Of(const Daily_Play& play) {
    return {
        {"Activity_Name", play.Activity_Name}, {"Activity_Type", play.Activity_Type},
        {"Task_Type", play.Task_Type},         {"Question_Order", play.Question_Order},
        {"Question_ID", play.Question_ID},     {"Section_Name", play.Section_Name},
    };
}

} // namespace

// The question comes as loose values and not as a Pack_Card, so no card index is recorded. The
// characters behind question_id have to stay valid until the call returns.
void Pack_Events::Record_Event_Share_Question(const Pack& pack, std::string_view question_id, int activity_id) {
    Record("Share_Question", Of(pack) + Fields{{"Question_ID", question_id}, {"Activity_ID", activity_id}});
}

// Is_Button_Start_Available has no parameter and is true in each of these events. With
// is_label_new_active false, the result is the five pack keys, then false for the label and true
// for the button, seven fields in total.
void Pack_Events::Record_Event_Pack_Introduction_Open(const Pack& pack, bool is_label_new_active) {
    Record("Pack-Introduction_Open",
           Of(pack) + Fields{{"Pack_Is_Label_New_Active", is_label_new_active}, {"Is_Button_Start_Available", true}});
}

void Pack_Events::Record_Event_Pack_Introduction_Close(const Pack& pack) {
    Record("Pack-Introduction_Close", Of(pack));
}

void Pack_Events::Record_Event_Pack_Introduction_Start(const Pack& pack) {
    Record("Pack-Introduction_Start", Of(pack));
}

void Pack_Events::Record_Event_Pack_Play_Open(const Pack& pack, const Pack_Card& card) {
    Record("Pack-Play_Open", Of(pack) + Of(card));
}

void Pack_Events::Record_Event_Pack_Play_Close(const Pack& pack, const Pack_Card& card) {
    Record("Pack-Play_Close", Of(pack) + Of(card));
}

void Pack_Events::Record_Event_Pack_Play_Next(const Pack& pack, const Pack_Card& card) {
    Record("Pack-Play_Next", Of(pack) + Of(card));
}

void Pack_Events::Record_Event_Pack_Play_Previous(const Pack& pack, const Pack_Card& card) {
    Record("Pack-Play_Previous", Of(pack) + Of(card));
}

// The list needs its Fields type spelled out because a bare braced list cannot be an operand of +.
// The duration is passed on unchanged, under the same key as in the other finish events,
// Pack_Rating and Pack_Feedback.
void Pack_Events::Record_Event_Pack_Finish_Rating_Open(const Pack& pack, float duration_to_finish) {
    Record("Pack-Finish-Rating_Open", Of(pack) + Fields{{"Pack_Duration_To_Finish_Pack", duration_to_finish}});
}

void Pack_Events::Record_Event_Pack_Finish_Rating_Close(const Pack& pack, float duration_to_finish) {
    Record("Pack-Finish-Rating_Close", Of(pack) + Fields{{"Pack_Duration_To_Finish_Pack", duration_to_finish}});
}

void Pack_Events::Record_Event_Pack_Finish_Feedback_Open(const Pack& pack, float duration_to_finish) {
    Record("Pack-Finish-Feedback_Open", Of(pack) + Fields{{"Pack_Duration_To_Finish_Pack", duration_to_finish}});
}

void Pack_Events::Record_Event_Pack_Finish_Feedback_Close(const Pack& pack, float duration_to_finish) {
    Record("Pack-Finish-Feedback_Close", Of(pack) + Fields{{"Pack_Duration_To_Finish_Pack", duration_to_finish}});
}

void Pack_Events::Record_Event_Pack_Finish_Skip(const Pack& pack, float duration_to_finish) {
    Record("Pack-Finish_Skip", Of(pack) + Fields{{"Pack_Duration_To_Finish_Pack", duration_to_finish}});
}

void Pack_Events::Record_Event_Pack_Rating(const Pack& pack, const Rating& rating, float duration_to_finish) {
    Record("Pack_Rating", Of(pack) + Of(rating) + Fields{{"Pack_Duration_To_Finish_Pack", duration_to_finish}});
}

// Repeats the rating beside the feedback, so this event can be read without matching it to a
// Pack_Rating event: five pack keys, two for the rating, three for the feedback and the duration
// make eleven.
void Pack_Events::Record_Event_Pack_Feedback(const Pack& pack, const Rating& rating, const Pack_Feedback& feedback,
                                             float duration_to_finish) {
    Record("Pack_Feedback",
           Of(pack) + Of(rating) + Of(feedback) + Fields{{"Pack_Duration_To_Finish_Pack", duration_to_finish}});
}

void Pack_Events::Record_Event_Daily_Refresh(const Daily_Question& question) {
    Record("Daily_Refresh", Of(question));
}

void Pack_Events::Record_Event_Daily_Play_Open(const Daily_Play& play) {
    Record("Daily-Play_Open", Of(play));
}

// Daily events keep their duration under Daily_Duration_To_Finish, apart from the key used for
// packs.
void Pack_Events::Record_Event_Daily_Play_Close(const Daily_Play& play, float duration_to_finish) {
    Record("Daily-Play_Close", Of(play) + Fields{{"Daily_Duration_To_Finish", duration_to_finish}});
}

// Takes the rating before the question, the reverse of the pack methods, where the subject comes
// first.
void Pack_Events::Record_Event_Daily_Rating(const Rating& rating, const Daily_Question& question,
                                            float duration_to_finish) {
    Record("Daily_Rating", Of(rating) + Of(question) + Fields{{"Daily_Duration_To_Finish", duration_to_finish}});
}

} // namespace settee::analytics
