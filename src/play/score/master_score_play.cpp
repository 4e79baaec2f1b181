/*
 * Runs a check-in card by card, collecting answers in an unfinished save, and turns that same save
 * into the finished one. Try_Score_Play_ViaInfoScore loads the score, its enabled cards and a
 * begun or new save, then opens the canvas. Update_Visual_Specific makes the card at the current
 * index the active one, and Store_Answer, Record_Previous and Record_Close all refer to that card.
 * Finish reports the answers, completes and stores the save, and passes it to
 * Master_Score_Finished_.
 */
#include "play/score/master_score_play.h"

#include "analytics/master_mixpanel.h"
#include "engage/names/master_portfolio.h"
#include "frame/clock/master_timer.h"
#include "frame/flow/master_canvas_flow.h"
#include "frame/texts/master_loc.h"
#include "home/master_home_screen.h"
#include "play/score/master_score.h"
#include "play/score/master_score_finished.h"
#include "play/score/specific_home_screen_score.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/triggers.h"
#include "records/info_score.h"
#include "stores/database_score_card.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

constexpr float flt_Skip_Result = Master_Score::flt_Skip_Value;

} // namespace

Master_Score_Play::Master_Score_Play(engine::World& world)
    : Scale_Play(world, {"Canvas_Score_Play", "Score-Play_Next"_loc, "Score-Play_Finish"_loc}) {}

void Master_Score_Play::Try_Score_Play_ViaInfoScore(const Shared<Info_Score>& score) {
    if (!Is_Usable(score)) {
        return;
    }
    Info_Score_ = score;
    _lst_Info_Score_Card = Database_Score_Card_->Get_List_Info_IsEnabled_ViaScoreID(score->int_ID);
    // A blank card fills the field until Update_Visual_Specific picks a real one, because
    // Describe_Card and Get_Card_Save_Active dereference it unchecked. It also drops the card of
    // an earlier check-in.
    Info_Score_Card_Active_ = Make<Info_Score_Card>();
    _int_Score_Order = Master_Score_->Get_Score_Order_ViaScoreID(score->int_ID);
    // Needs Info_Score_, and must come before Get_Index_Resumed, which counts the answers in this
    // save.
    Initiate_Save_Unfinished();
    // A resumed check-in has skipped the introduction, which would have set this.
    Master_Canvas_Flow_->Set_Info_Activity_Latest(Master_Score::Get_Info_Activity_ViaScore(*score));

    const bool is_for_two = score->int_Responders_Count == 2;
    _second_scale.Set_Active(is_for_two);
    _tmp_Name_1.Set_Active(is_for_two);
    _tmp_Name_2.Set_Active(is_for_two);
    for (engine::Scale* scale : Get_Scales()) {
        // The counter holds intervals, and there is one more position than intervals: 4 of them
        // give 5 positions, at 0, 0.25, 0.5, 0.75 and 1.
        scale->Set_Positions(score->int_G_Steps_Counter + 1);
    }
    Open_Canvas(Get_Index_Resumed(), static_cast<int>(_lst_Info_Score_Card.size()));

    Master_Mixpanel_->Record_Event_Score_Play_Open(Describe_Score(), Describe_Card());
    Master_Mixpanel_->Timer_Start_Event_Score_Play_Close();
    // Started here although Master_Score_Finished records the event, so it covers the time of
    // play.
    Master_Mixpanel_->Timer_Start_Event_Score_Finish_Open();
}

void Master_Score_Play::Initiate_Save_Unfinished() {
    const auto begun = Database_Profile_->Get_List_Score_Save_Unfinished_ViaScoreID(Info_Score_->int_ID);
    if (!begun.empty()) {
        // If several saves were begun for this score, the last in the list is continued.
        Info_Score_Save_Unfinished_ = begun.back();
        return;
    }
    // Date and result are provisional, and Save_As_Finished overwrites both. The profile gets the
    // save before there is an answer; later answers are added through the same pointer.
    Info_Score_Save_Unfinished_ = Make<Info_Score_Save>({.int_Score_ID = Info_Score_->int_ID,
                                                         .str_Version = Info_Score_->str_Version,
                                                         .str_Date_Completed = Master_Timer_->Get_Now_withTime(false),
                                                         .flt_Result = flt_Skip_Result});
    Database_Profile_->Try_Save_Score_Unfinished(Info_Score_Save_Unfinished_);
}

int Master_Score_Play::Get_Index_Resumed() const {
    const auto answered = std::ranges::count_if(Info_Score_Save_Unfinished_->lstinfo_Score_Card_Save,
                                                [](const auto& answer) { return answer->int_Score_Card_ID != 0; });
    // Opens on the last card answered, not the one after it: 3 answers among 10 cards give index
    // 2. The count stands for a position, which relies on cards being answered in order from the
    // first. Without answers, or with more answers than there are enabled cards now, it starts
    // again at 0.
    return answered > 0 && answered <= std::ssize(_lst_Info_Score_Card) ? static_cast<int>(answered - 1) : 0;
}

void Master_Score_Play::Update_Visual_Specific() {
    _tmp_Title.Set_Text(Master_Loc_->Get_Value(Info_Score_->str_Name_Loc));
    _tmp_Name_1.Set_Text(Master_Portfolio_->Get_Portfolio_1());
    _tmp_Name_2.Set_Text(Master_Portfolio_->Get_Portfolio_2());
    // Off the cards the index must not be used on the list, and the active card stays as it was.
    if (Get_Is_On_Card()) {
        Info_Score_Card_Active_ = _lst_Info_Score_Card[static_cast<std::size_t>(Get_Index())];
        Show_Statement(Info_Score_Card_Active_->str_Main_Description_Loc,
                       Info_Score_Card_Active_->lstinfo_G_Description, _first_scale.Get_Positions());
        Update_Visual_Scales();
    }
    Master_Mixpanel_->Timer_Start_Event_Score_Play_Next();
    Master_Mixpanel_->Timer_Start_Event_Score_Play_Previous();
}

void Master_Score_Play::Update_Visual_Scales() {
    const auto answer = Get_Card_Save_Active();
    const auto scales = Get_Scales();
    for (std::size_t responder = 0; responder < scales.size(); ++responder) {
        // A card not answered yet starts at the default step.
        if (!answer) {
            scales[responder]->Set_Value(Get_Position(Info_Score_->int_G_Steps_Default));
        } else if (responder < answer->lstflt_Player_Result.size()) {
            const float value = answer->lstflt_Player_Result[responder];
            // A stored skip is a marker and not a position, so the scale goes back to the skip
            // step. This is the reverse of what Store_Answer does.
            scales[responder]->Set_Value(value == flt_Skip_Result ? Get_Position(Info_Score_->int_G_Skip_Step) : value);
        }
    }
}

void Master_Score_Play::Add_Duration(float seconds) {
    // Kept in the save, so the time of a resumed check-in adds to that of its earlier sittings.
    Info_Score_Save_Unfinished_->flt_Completed_Duration += seconds;
}

void Master_Score_Play::Store_Answer() {
    const auto answer = Make<Info_Score_Card_Save>({.int_Score_Card_ID = Info_Score_Card_Active_->int_ID});
    for (const engine::Scale* scale : Get_Scales()) {
        // The skip step is quantized by the same scale before the exact comparison, as two floats
        // that were rounded differently might not be equal. With 4 intervals and skip step 2, a
        // scale at 0.5 is stored as a skip; if the score has no skip, 0.5 stays an ordinary
        // answer.
        const bool is_skip = Info_Score_->bln_G_Has_Skip &&
                             scale->Get_Value() == scale->Quantize(Get_Position(Info_Score_->int_G_Skip_Step));
        answer->lstflt_Player_Result.push_back(is_skip ? flt_Skip_Result : scale->Get_Value());
    }
    // Both are worked out from the values pushed above, so the loop has to come first.
    answer->flt_Result = Master_Score::Get_Result_Score_Card(answer);
    answer->flt_Difference = Master_Score::Get_Difference_Score_Card(answer);

    auto& answers = Info_Score_Save_Unfinished_->lstinfo_Score_Card_Save;
    // Answering a card again replaces its old answer, so a card has one entry at most. For a first
    // answer the lookup gives null, which matches nothing here. The new entry goes to the end:
    // answering card 2 again turns 1, 2, 3 into 1, 3, 2.
    std::erase(answers, Get_Card_Save_Active());
    answers.push_back(answer);
    Master_Mixpanel_->Record_Event_Score_Play_Next(Describe_Score(), Describe_Card(),
                                                   {answer->flt_Result, answer->flt_Difference});
}

void Master_Score_Play::Record_Previous() {
    const auto answer = Get_Card_Save_Active();
    Master_Mixpanel_->Record_Event_Score_Play_Previous(
        Describe_Score(), Describe_Card(),
        answer ? analytics::Score_Answer{answer->flt_Result, answer->flt_Difference} : analytics::Score_Answer{});
}

void Master_Score_Play::Record_Close() {
    Master_Mixpanel_->Record_Event_Score_Play_Close(Describe_Score(), Describe_Card());
}

void Master_Score_Play::Close_Canvas_Specific() {
    Master_Mixpanel_->Timer_Reset_Event_Score_Play_All();
}

void Master_Score_Play::Finish() {
    // One write, so that the file never holds the check-in as both finished and unfinished.
    const Save_Batch batch(*Database_Profile_);
    // Held locally, so the steps after Close_Canvas do not depend on the field.
    const auto save = Info_Score_Save_Unfinished_;
    for (const auto& answer : save->lstinfo_Score_Card_Save) {
        Record_Card_Final(*answer);
    }
    Save_As_Finished();
    // Has to follow Save_As_Finished, which fills in the feedback ids; before that, this would
    // report empty places.
    Master_Score_->Try_Record_Score_Feedback_Final(save);
    Close_Canvas();
    Master_Achievement_->Try_Trigger_Achievement_WithAmount(trigger::Score_Finish, 1);
    Trigger_Achievement_Duration();
    Master_Score_Finished_->Try_Score_Finished_ViaScoreSave(save, true);
}

void Master_Score_Play::Record_Card_Final(const Info_Score_Card_Save& answer) {
    const auto card = Database_Score_Card_->Get_Info_ViaID(answer.int_Score_Card_ID);
    const auto& values = answer.lstflt_Player_Result;
    // Counts stored skips only. A missing value is also sent as a skip below but does not count as
    // one: a single answer of 0.5 gives a skip count of 0, with Player_Result_2_Is_Skip true.
    const auto skips = std::ranges::count(values, flt_Skip_Result);
    const float first = values.empty() ? flt_Skip_Result : values[0];
    const float second = values.size() < 2 ? flt_Skip_Result : values[1];
    Master_Mixpanel_->Record_Event_Score_Card_Final_Result(
        Describe_Score(), {.Score_Card_ID = answer.int_Score_Card_ID,
                           .Score_Card_Category = Is_Present(card) ? card->str_Mixpanel_Category : "NA",
                           .Score_Card_Result = answer.flt_Result,
                           .Score_Card_Difference = answer.flt_Difference,
                           .Is_Score_Card_Full_Skip = !values.empty() && skips == std::ssize(values),
                           .Player_Skip_Count = static_cast<float>(skips),
                           .Player_Count = Info_Score_->int_Responders_Count,
                           .Player_Result_1 = first,
                           .Player_Result_1_Is_Skip = first == flt_Skip_Result,
                           .Player_Result_2 = second,
                           .Player_Result_2_Is_Skip = second == flt_Skip_Result});
}

void Master_Score_Play::Save_As_Finished() {
    const auto& save = Info_Score_Save_Unfinished_;
    save->str_Date_Completed = Master_Timer_->Get_Now_withTime(true);
    // Date, result and feedback ids must all be in place before Try_Save_Score. The result is
    // drawn from the card results that Store_Answer left in the save.
    save->flt_Result = Master_Score::Get_Result_Score(save);
    save->lstint_Score_Feedback_ID = Master_Score_->Get_List_Score_Feedback_ID(save);
    Database_Profile_->Try_Save_Score(save);
    Database_Profile_->Try_Remove_Score_Save_Unfinished(save);

    // The count, the goal and the home screen are updated after the profile has been given the
    // finished save, so that they can take it into account.
    Master_Mixpanel_->Set_User_Score_Finish_Count(
        static_cast<float>(Master_Score_->Get_List_Score_Save_Applicable().size()));
    Master_Home_Screen_->Try_OfActivity_Update_Goal(Master_Score::Get_Info_Activity_ViaScore(*Info_Score_));
    Master_Score_->Update_Overview_Graph();
    Specific_Home_Screen_Score_->Update_Visual();
}

std::vector<engine::Scale*> Master_Score_Play::Get_Scales() {
    // The flag is set at opening from the number of responders. The order here fixes which place
    // in lstflt_Player_Result belongs to whom, so it must stay the same between saving and
    // showing.
    if (_second_scale.Is_Active()) {
        return {&_first_scale, &_second_scale};
    }
    return {&_first_scale};
}

float Master_Score_Play::Get_Position(int step) const {
    const int intervals = Info_Score_->int_G_Steps_Counter;
    // Step 3 of 4 intervals lies at 0.75. A score without intervals gives 0 and avoids a division
    // by zero.
    return intervals == 0 ? 0 : static_cast<float>(step) / static_cast<float>(intervals);
}

Shared<Info_Score_Card_Save> Master_Score_Play::Get_Card_Save_Active() const {
    const auto& answers = Info_Score_Save_Unfinished_->lstinfo_Score_Card_Save;
    const auto found =
        std::ranges::find(answers, Info_Score_Card_Active_->int_ID, &Info_Score_Card_Save::int_Score_Card_ID);
    return found == answers.end() ? nullptr : *found;
}

analytics::Score Master_Score_Play::Describe_Score() const {
    return {Info_Score_->str_Mixpanel_Name, _int_Score_Order};
}

analytics::Score_Card Master_Score_Play::Describe_Card() const {
    return {Get_Index(), Info_Score_Card_Active_->int_ID, Info_Score_Card_Active_->str_Mixpanel_Category};
}

} // namespace settee
