/*
 * Plays a pack or an exercise card by card, from the first draw to the end. Try_Pack_Play builds
 * the deck, begins the visit and opens the canvas; each step then moves _deck and calls
 * Update_Visual, which brings the run, the bar, the turn and the buttons in line with the new
 * index. A play ends either in Close_Game, which leaves it unfinished, or in Finish, which
 * completes the run. Both go through Close_Canvas, and Finish then opens the celebration the first
 * time and calls the finish step on a repeat.
 */
#include "play/pack/master_pack_play.h"

#include "analytics/master_mixpanel.h"
#include "engage/outside/master_navigation_external.h"
#include "engage/rating/master_rateus.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "home/master_home_screen.h"
#include "home/section/master_section.h"
#include "play/card/specific_card.h"
#include "play/pack/master_pack_finished.h"
#include "progress/achievement/master_achievement.h"
#include "records/info_activity.h"
#include "records/info_activity_save.h"
#include "records/info_card_usable.h"
#include "stores/database_card.h"
#include "stores/profile/database_profile.h"

#include <array>

namespace settee {
namespace {

constexpr std::string_view canvas = "Canvas_Pack_Play";
// Quizzes are not counted here, as they have their own controller.
constexpr std::array counted_types{"Question", "Game", "Exercise"};

} // namespace

void Master_Pack_Play::Start() {
    Listen(Master_Loc_->On_Language_Changed(), [this] {
        if (Get_Is_InGame()) {
            Update_Visual();
        }
    });
}

bool Master_Pack_Play::Get_Is_InGame() const {
    return Master_Canvas_->Get_Is_Canvas_Open_ViaName(canvas);
}

void Master_Pack_Play::Try_Pack_Play_ViaActivity(const Specific_Activity* item, bool is_direct) {
    Try_Pack_Play(Played_Activity::From(item, *Master_Section_), is_direct);
}

void Master_Pack_Play::Try_Pack_Play(Played_Activity activity, bool is_direct) {
    if (!activity.info) {
        return;
    }
    const auto cards = Database_Card_->Get_List_Info_IsEnabled_ViaActivityID(activity.info->int_ID);
    if (cards.empty()) {
        return;
    }
    _activity = std::move(activity);
    const auto save = Database_Profile_->Get_Activity_Save_ViaID(Get_Info()->int_ID);
    // An exercise starts from its first card each time. With a saved index of 4, a pack goes on at
    // 4 and an exercise at 0; without a save both begin at 0.
    const bool resumes = save && !engine::Same_Name(Get_Info()->str_Type_Activity, "Exercise");
    _deck.Build(cards, resumes ? save->int_Last_Known_Index : 0);
    // Asked again after Build, because the current card is dereferenced further down.
    if (_deck.Get_Count() == 0) {
        return;
    }

    // Lives until the method returns, so the save in Try_Set_Has_Played falls within it.
    const Save_Batch batch(*Database_Profile_);
    if (save && !is_direct) {
        Try_Set_Has_Played(*save);
    }
    _run.Begin_Visit(save);
    _colors.Update_Visual(*Get_Info());
    _turn->Enable_Initiate(*Get_Info());
    _bar.Reset();
    Update_Visual();
    Master_RateUs_->Reset_Triggers();
    _deck.Get_Current()->Force_Update_Visual();
    _confetti->Begin();
    Database_Profile_->Set_Info_Activity_Save_Latest(save);

    Master_Mixpanel_->Record_Event_Pack_Play_Open(_activity.pack, Get_Event_Card());
    Master_Mixpanel_->Timer_Start_Event_Pack_Play_Close();
    Master_Mixpanel_->Timer_Start_Event_Pack_Finish_Rating_Open();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName(canvas);
}

void Master_Pack_Play::Try_Set_Has_Played(Info_Activity_Save& save) {
    // Sets the flag and reads its old value in one step, so only the first play of a save goes on
    // to store and report.
    if (std::exchange(save.bln_Has_Played, true)) {
        return;
    }
    Database_Profile_->Try_Save_File();
    Master_Mixpanel_->Set_User_Pack_Play_Count(Database_Profile_->Get_Activity_Pack_Play_Count());
    for (const char* type : counted_types) {
        Master_Mixpanel_->Set_User_Pack_Play_Count_viaType(
            Database_Profile_->Get_Activity_Pack_Play_Count_viaType(type), type);
    }
}

void Master_Pack_Play::Update_Visual() {
    const int index = _deck.Get_Index();
    const int last = _deck.Get_Count() - 1;
    const auto card = _deck.Get_Current_Info();
    const auto view = _deck.Get_Current();

    // Kept within the deck, as the index can lie past the last card. With 10 cards last is 9, so
    // an index of 10 is still passed on as 9.
    _run.Set_Index(std::min(index, last));
    _bar.Move_To(index, _deck.Get_Count());
    // A card drawn again speaks to the partner it spoke to the first time.
    _turn->Update_Visual(card.get(), view && view->Get_Names() ? &*view->Get_Names() : nullptr);
    _tmp_Button_Next.Set_Text(Master_Loc_->Get_Value(index >= last ? "Pack-Play_Finish"_loc : "Pack-Play_Next"_loc));
    _obj_Button_Next.Set_Active(card && !engine::Same_Lowered(card->str_Card_Type, "Choice"));
    _obj_Button_Previous.Set_Active(index > 0);
    _obj_Past_Last_Card.Set_Active(!card);
    _deck.Update_Positions();

    Master_Mixpanel_->Timer_Reset_Event_Pack_Play_NextNPrevious();
    Master_Mixpanel_->Timer_Start_Event_Pack_Play_Next();
    Master_Mixpanel_->Timer_Start_Event_Pack_Play_Previous();
}

// Needs a current card, since it dereferences the info; the click handler and Close_Game check
// Get_Current first.
analytics::Pack_Card Master_Pack_Play::Get_Event_Card() const {
    return {.Index = _deck.Get_Index(), .QuestionID = _deck.Get_Current_Info()->str_Mixpanel_Q_ID};
}

void Master_Pack_Play::Try_Canvas_Click(std::string_view command) {
    if (!Get_Is_InGame()) {
        return;
    }
    if (command == "Close_Game") {
        Close_Game();
    } else if (command == "Card_Next" && _deck.Get_Current()) {
        Card_Next();
    } else if (command == "Card_Previous" && _deck.Get_Current()) {
        Card_Previous();
    }
}

void Master_Pack_Play::Card_Next() {
    // The time and the event belong to the card that is being left, so both come before the step.
    _run.Record_Card_Time();
    Master_Mixpanel_->Record_Event_Pack_Play_Next(_activity.pack, Get_Event_Card());
    _deck.Step(1);
    Update_Visual();
}

void Master_Pack_Play::Card_Previous() {
    Master_Mixpanel_->Record_Event_Pack_Play_Previous(_activity.pack, Get_Event_Card());
    // On the first card the event is still recorded, but nothing moves.
    if (_deck.Get_Index() > 0) {
        _run.Record_Card_Time();
        _deck.Step(-1);
        Update_Visual();
    }
}

void Master_Pack_Play::Try_Share_Question(const Specific_Card& card) {
    Master_Mixpanel_->Record_Event_Share_Question(_activity.pack, card.Get_Info()->info_Card_Base->str_Mixpanel_Q_ID,
                                                  Get_Info()->int_ID);
    Master_Navigation_External_->Try_Share_Question(card.Get_Card_Description_WithLoc(), "Pack-Play");
}

void Master_Pack_Play::Close_Game() {
    const Save_Batch batch(*Database_Profile_);
    if (_deck.Get_Current()) {
        Master_Mixpanel_->Record_Event_Pack_Play_Close(_activity.pack, Get_Event_Card());
    }
    // Comes before the total is read on the next line, so that the open card's time can count.
    _run.Record_Card_Time();
    Master_Achievement_->Try_Trigger_Achievement_WithAmount("Daily_Pack_Score_Duration", _run.Get_Card_Seconds());
    Close_Canvas();
}

void Master_Pack_Play::Finish() {
    // Close_Canvas below closes the canvas, so a second call stops here and the run is not
    // completed twice.
    if (!Get_Is_InGame()) {
        return;
    }
    const Save_Batch batch(*Database_Profile_);
    const bool is_first = _run.Complete(Get_Info()->int_ID);
    if (is_first) {
        Master_Mixpanel_->Set_User_Pack_Finish_Count(Database_Profile_->Get_Activity_Pack_Finish_Count());
        for (const char* type : counted_types) {
            Master_Mixpanel_->Set_User_Pack_Finish_Count_viaType(
                Database_Profile_->Get_Activity_Pack_Finish_Count_viaType(type), type);
        }
        Master_RateUs_->Set_Pack_Duration(_run.Get_Visit_Seconds());
    }
    Close_Canvas();
    // Comes before the finish step, which asks the goal whether any progress was made.
    Master_Home_Screen_->Try_OfActivity_Update_Goal(Get_Info());
    Trigger_Achievements_Finish();

    if (is_first) {
        // The deck is cleared by now, but _activity and _run still hold what the next screen
        // needs.
        Master_Pack_Finished_->Try_Game_Finished(_activity, _run.Get_Visit_Seconds());
    } else {
        _finish_step.Try_Open_Dependencies(Get_Info());
    }
}

void Master_Pack_Play::Trigger_Achievements_Finish() {
    Master_Achievement_->Try_Raise_Achievement_To("Pack_Duration_Finish", _run.Get_Run_Seconds());
    if (engine::Same_Name(Get_Info()->str_Mixpanel_Name, "Daily Gratitude")) {
        Master_Achievement_->Try_Trigger_Achievement("Pack_Name_DailyGratitude_Finish");
    }
    // Close_Game reports the same score. A visit ends through only one of the two, so its card
    // time is added once.
    Master_Achievement_->Try_Trigger_Achievement_WithAmount("Daily_Pack_Score_Duration", _run.Get_Card_Seconds());
}

// The shared end of both ways out. Events about the current card have to be recorded earlier,
// because the deck is cleared here.
void Master_Pack_Play::Close_Canvas() {
    _bar.Reset();
    Database_Profile_->Try_Save_File();
    _deck.Clear();
    _turn->Update_Visual(nullptr);
    _confetti->End();
    Master_Mixpanel_->Force_Record();
    Master_Mixpanel_->Timer_Reset_Event_Pack_Play_All();
    Master_Home_Screen_->Try_Section_Continue_ReEnable();
    Master_Canvas_->Canvas_Close_ViaName(canvas);
}

} // namespace settee
