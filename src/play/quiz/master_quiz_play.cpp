/*
 * Runs one take of a quiz, from opening its enabled cards to handing the finished take to the
 * result screen. Answers gather in an unfinished take in memory, which reaches the profile only in
 * Finish. The activity's save is optional: without it the quiz can be played, but no time or
 * completion is booked. As in a pack, one more duration than completions means that a run is open.
 */
#include "play/quiz/master_quiz_play.h"

#include "analytics/master_mixpanel.h"
#include "engage/names/master_portfolio.h"
#include "frame/clock/master_timer.h"
#include "frame/texts/master_loc.h"
#include "home/master_home_screen.h"
#include "play/quiz/master_quiz.h"
#include "play/quiz/master_quiz_finished.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/triggers.h"
#include "records/info_activity.h"
#include "stores/database_quiz_card.h"
#include "stores/database_quiz_feedback.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

constexpr std::string_view quiz_type = Master_Quiz::str_Activity_Type_Quiz;

} // namespace

Master_Quiz_Play::Master_Quiz_Play(engine::World& world)
    : Scale_Play(world, {"Canvas_Quiz_Play", "Quiz-Play_Next"_loc, "Quiz-Play_Finish"_loc}) {}

void Master_Quiz_Play::Try_Quiz_Play_ViaInfoActivity(const Shared<Info_Activity>& activity) {
    if (!Is_Usable(activity) || !engine::Same_Name(activity->str_Type_Activity, quiz_type)) {
        return;
    }
    Info_Activity_ = activity;
    Info_Activity_Save_ = Database_Profile_->Get_Activity_Save_ViaID(activity->int_ID);
    _int_Quiz_Take_Count = Master_Quiz_->Get_Quiz_Take_Count(*activity);
    _lst_Info_Quiz_Card = Database_Quiz_Card_->Get_List_Info_IsEnabled_ViaActivityID(activity->int_ID);
    // A blank card rather than null, because Describe_Card and Get_Card_Save_Active read its ID
    // without a check, even when the quiz has no enabled cards.
    Info_Quiz_Card_Active_ = Make<Info_Quiz_Card>();
    // Answers of a take left earlier are not picked up again; only its time carries on, in the
    // save's open slot.
    Info_Quiz_Save_Unfinished_ = Make<Info_Quiz_Save>(
        {.int_Activity_ID_Quiz = activity->int_ID, .int_Portfolio_ID = Master_Quiz::int_Portfolio_ID});
    _colors.Update_Visual(*activity);
    _scale->Choose_Variant();
    // The cards, the blank card and the new take are in place before the canvas opens, so that
    // nothing shown can come from the previous take.
    Open_Canvas(0, static_cast<int>(_lst_Info_Quiz_Card.size()));
    if (Info_Activity_Save_) {
        Begin_Activity_Save();
    }

    Master_Mixpanel_->Record_Event_Quiz_Play_Open(Describe_Take());
    Master_Mixpanel_->Force_Record();
    Master_Mixpanel_->Timer_Start_Event_Quiz_Play_Close();
    Master_Mixpanel_->Timer_Start_Event_Quiz_Finish_Open();
    Master_Mixpanel_->Timer_Start_Event_Quiz_Feedback_Final_Result();
}

void Master_Quiz_Play::Begin_Activity_Save() {
    Info_Activity_Save& save = *Info_Activity_Save_;
    // A take that was left unfinished has opened a slot, and this one adds to it.
    if (save.lstint_Completed_Applicable_ID.size() >= save.lstflt_Completed_Duration.size()) {
        save.lstflt_Completed_Duration.push_back(0);
    }
    // The exchange sets the flag and hands back its old value, so the block runs only on the
    // quiz's first play. The flag is set before the counts are read, which lets them include this
    // quiz.
    if (!std::exchange(save.bln_Has_Played, true)) {
        Database_Profile_->Try_Save_File();
        Master_Mixpanel_->Set_User_Pack_Play_Count(Database_Profile_->Get_Activity_Pack_Play_Count());
        Master_Mixpanel_->Set_User_Pack_Play_Count_viaType(
            Database_Profile_->Get_Activity_Pack_Play_Count_viaType(quiz_type), quiz_type);
    }
}

void Master_Quiz_Play::Update_Visual_Specific() {
    _tmp_Title.Set_Text(Master_Loc_->Get_Value(Info_Activity_->str_Name_Loc));
    _turn.Set(Master_Loc_->Format("Pack-Play_Description_Turn"_loc,
                                  {Master_Portfolio_->Get_Portfolio_Name_ViaID(Master_Quiz::int_Portfolio_ID)}));
    // Past the last card the index equals the number of cards and would read beyond the list. The
    // active card then stays the last one shown.
    if (Get_Is_On_Card()) {
        // Set before the stored answer is looked up, since Get_Card_Save_Active searches by the
        // active card's ID.
        Info_Quiz_Card_Active_ = _lst_Info_Quiz_Card[static_cast<std::size_t>(Get_Index())];
        const Info_Quiz_Card& card = *Info_Quiz_Card_Active_;
        Show_Statement(card.str_Main_Description_Loc, card.lstinfo_G_Description, card.int_G_Steps_Counter);

        const auto answer = Get_Card_Save_Active();
        // An answer without a category is passed on as no value, which keeps it apart from a real
        // answer of 0.
        const bool counts = answer && !answer->info_Category_Result->str_Value_In.empty();
        _scale->Show_Card(card, counts ? std::optional(answer->info_Category_Result->flt_Value_Out) : std::nullopt);
    }
    // Runs after the scale has received the card, because the blocker depends on whether the scale
    // holds a response.
    Try_Update_Button_Next_Blocker();
    Master_Mixpanel_->Timer_Start_Event_Quiz_Play_Next();
    Master_Mixpanel_->Timer_Start_Event_Quiz_Play_Previous();
}

void Master_Quiz_Play::Try_Update_Button_Next_Blocker() {
    // Past the last card there is nothing left to answer, so the button is not blocked there.
    _obj_Button_Next_Blocker.Set_Active(Get_Is_On_Card() && !_scale->Get_Is_Made_Response());
}

void Master_Quiz_Play::Add_Duration(float seconds) {
    if (Info_Activity_Save_) {
        // Begin_Activity_Save has made sure that a last element exists; back() on an empty list
        // would be undefined.
        Info_Activity_Save_->lstflt_Completed_Duration.back() += seconds;
    }
}

void Master_Quiz_Play::Store_Answer() {
    const float value = _scale->Get_Responder_Value();
    auto& answers = Info_Quiz_Save_Unfinished_->lstinfo_Quiz_Card_Save;
    // Removes an earlier answer to the same card, so that a changed answer is not counted twice.
    // Without one, the search gives null, which matches nothing in the list. The new answer goes
    // to the end: after cards 1 and 2, changing 1 leaves the order 2, 1 until 2 is stored again.
    std::erase(answers, Get_Card_Save_Active());
    answers.push_back(Make<Info_Quiz_Card_Save>(
        {.int_Quiz_Card_ID = Info_Quiz_Card_Active_->int_ID,
         .info_Category_Result = Master_Quiz::Get_Info_Quiz_Card_Save_Category_Result(Info_Quiz_Card_Active_, value)}));
    Master_Mixpanel_->Record_Event_Quiz_Play_Next(Describe_Take(), Describe_Card(), value);
}

void Master_Quiz_Play::Record_Previous() {
    Master_Mixpanel_->Record_Event_Quiz_Play_Previous(Describe_Take(), Describe_Card(), _scale->Get_Responder_Value());
}

void Master_Quiz_Play::Record_Close() {
    Master_Mixpanel_->Record_Event_Quiz_Play_Close(Describe_Take(), Describe_Card());
}

void Master_Quiz_Play::Close_Canvas_Specific() {
    Master_Mixpanel_->Force_Record();
    Master_Mixpanel_->Timer_Reset_Event_Quiz_Play();
}

void Master_Quiz_Play::Finish() {
    // One write, so that the file never holds a completion without its result.
    const Save_Batch batch(*Database_Profile_);
    const auto take = Info_Quiz_Save_Unfinished_;
    take->str_Date_Completed = Master_Timer_->Get_Now_withTime(true);
    // Needs the complete answers, and has to precede both the saving of the take and
    // Record_Final_Results, which reads this ID.
    take->int_Quiz_Feedback_ID = Master_Quiz_->Get_Quiz_Feedback_ID_ViaQuizSave(take);
    if (Info_Activity_Save_) {
        // Must come before the result screen opens, because that screen counts the completions.
        // Otherwise a first take would be counted as 0 and miss its achievements.
        Finish_Activity_Save();
    }
    Database_Profile_->Try_Save_Quiz(take);
    Record_Final_Results();
    Close_Canvas();
    // The local pointer still holds the take after the canvas has closed. The batch lasts until
    // this method returns, so it also spans the opening of the result screen.
    Master_Quiz_Finished_->Try_Quiz_Finished_ViaQuizSave(take, true);
}

void Master_Quiz_Play::Finish_Activity_Save() {
    Info_Activity_Save& save = *Info_Activity_Save_;
    auto& completions = save.lstint_Completed_Applicable_ID;
    // Brings the completions level with the durations, which closes the run; the next take will
    // open a slot of its own.
    completions.push_back(Info_Activity_->int_ID);
    // The new completion is already in the list, so 1 means the first. A second take gives 2 and
    // leaves the user's finish counts alone.
    if (std::ranges::count(completions, Info_Activity_->int_ID) == 1) {
        Master_Mixpanel_->Set_User_Pack_Finish_Count(Database_Profile_->Get_Activity_Pack_Finish_Count());
        Master_Mixpanel_->Set_User_Pack_Finish_Count_viaType(
            Database_Profile_->Get_Activity_Pack_Finish_Count_viaType(quiz_type), quiz_type);
    }
    // A quiz has no position to keep; the event is what makes its tiles redraw their bars.
    save.int_Last_Known_Index_wEvent(save.int_Last_Known_Index + 1);
    // The raised index served only the event; what remains in the save is 0.
    save.int_Last_Known_Index = 0;

    Master_Home_Screen_->Try_OfActivity_Update_Goal(Info_Activity_);
    // The last duration is still this run's, and it includes the time of visits that were broken
    // off before.
    Master_Achievement_->Try_Raise_Achievement_To(trigger::Pack_Duration_Finish, save.lstflt_Completed_Duration.back());
    Trigger_Achievement_Duration();
}

void Master_Quiz_Play::Record_Final_Results() {
    const Info_Quiz_Save& take = *Info_Quiz_Save_Unfinished_;
    // The index is the answer's place in the take, which can differ from the card's place in the
    // quiz.
    for (int index = 0; const auto& answer : take.lstinfo_Quiz_Card_Save) {
        Master_Mixpanel_->Record_Event_Quiz_Card_Final_Result(Describe_Take(), {index++, answer->int_Quiz_Card_ID},
                                                              answer->info_Category_Result->flt_Value_Out);
    }
    // The ID is 0 when no result was found; the event is sent only if the lookup gives a record.
    if (const auto feedback = Database_Quiz_Feedback_->Get_Info_ViaID(take.int_Quiz_Feedback_ID);
        Is_Present(feedback)) {
        Master_Mixpanel_->Record_Event_Quiz_Feedback_Final_Result(Describe_Take(),
                                                                  {feedback->int_ID, feedback->str_Mixpanel_Category});
    }
}

// Returns the stored answer itself, not a copy, which is what lets Store_Answer erase it by
// comparing pointers.
Shared<Info_Quiz_Card_Save> Master_Quiz_Play::Get_Card_Save_Active() const {
    const auto& answers = Info_Quiz_Save_Unfinished_->lstinfo_Quiz_Card_Save;
    const auto found =
        std::ranges::find(answers, Info_Quiz_Card_Active_->int_ID, &Info_Quiz_Card_Save::int_Quiz_Card_ID);
    return found == answers.end() ? nullptr : *found;
}

// The count was read on opening and leaves out the current take: during a first take these events
// carry 0, and those of the result screen 1.
analytics::Quiz_Take Master_Quiz_Play::Describe_Take() const {
    return {Info_Activity_->int_ID, Info_Activity_->str_Mixpanel_Name, Master_Quiz::int_Portfolio_ID,
            _int_Quiz_Take_Count};
}

analytics::Quiz_Card Master_Quiz_Play::Describe_Card() const {
    return {Get_Index(), Info_Quiz_Card_Active_->int_ID};
}

} // namespace settee
