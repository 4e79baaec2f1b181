/*
 * Leads through two panels on one canvas, then hands the score to Master_Score_Play_. Info_Score_
 * doubles as the sign that the screen is open: Try_Score_Introduction_ViaScore sets it,
 * Close_Canvas drops it, and commands and language changes are ignored while it is null. The panel
 * on show is kept in _is_second_panel, from which Update_Visual chooses texts and picture.
 * Show_First_Panel and Show_Second_Panel start the timers of the events that can end their panel.
 */
#include "play/score/master_score_introduction.h"

#include "analytics/master_mixpanel.h"
#include "engage/names/master_portfolio.h"
#include "frame/flow/master_canvas_flow.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "play/score/master_score.h"
#include "play/score/master_score_play.h"
#include "records/info_score.h"
#include "stores/database_gamesprite.h"

namespace settee {
namespace {

constexpr std::string_view canvas_name = "Canvas_Score_Introduction";

} // namespace

void Master_Score_Introduction::Start() {
    Listen(Master_Loc_->On_Language_Changed(), [this] {
        // The language can change while the screen is closed, and Update_Visual dereferences the
        // score without a check.
        if (Info_Score_) {
            Update_Visual();
        }
    });
}

void Master_Score_Introduction::Try_Score_Introduction_ViaScore(const Shared<Info_Score>& score) {
    if (!Is_Usable(score)) {
        return;
    }
    Info_Score_ = score;
    // Worked out once for each opening, so that all events of one visit carry the same order.
    _int_Score_Order = Master_Score_->Get_Score_Order_ViaScoreID(score->int_ID);
    Master_Canvas_Flow_->Set_Info_Activity_Latest(Master_Score::Get_Info_Activity_ViaScore(*score));
    Master_Mixpanel_->Record_Event_Score_Introduction_Open(Describe_Score(),
                                                           Master_Score_->Get_Duration_From_Previous_Finish());
    Master_Mixpanel_->Force_Record();
    // Comes before the canvas opens, since leaving by "Next" or "Close_Two" keeps the second panel
    // set from the last visit.
    Show_First_Panel();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName(canvas_name);
}

void Master_Score_Introduction::Try_Canvas_Click(std::string_view command) {
    if (!Info_Score_) {
        return;
    }
    if (command == "Start") {
        Master_Mixpanel_->Record_Event_Score_Introduction_Start(Describe_Score());
        Show_Second_Panel();
    } else if (command == "Back") {
        Master_Mixpanel_->Record_Event_Score_Introduction_Two_Previous(Describe_Score());
        Show_First_Panel();
    } else if (command == "Close") {
        // Events go out before Close_Canvas, as Describe_Score needs the score that closing drops.
        Master_Mixpanel_->Record_Event_Score_Introduction_Close(Describe_Score());
        Close_Canvas();
    } else if (command == "Close_Two") {
        Master_Mixpanel_->Record_Event_Score_Introduction_Two_Close(Describe_Score());
        Close_Canvas();
    } else if (command == "Next") {
        Master_Mixpanel_->Record_Event_Score_Introduction_Two_Next(Describe_Score());
        // Close_Canvas resets Info_Score_, so this copy is what the play screen is opened with.
        const auto score = Info_Score_;
        Close_Canvas();
        Master_Score_Play_->Try_Score_Play_ViaInfoScore(score);
    }
}

void Master_Score_Introduction::Show_First_Panel() {
    Master_Mixpanel_->Timer_Start_Event_Score_Introduction_Start();
    Master_Mixpanel_->Timer_Start_Event_Score_Introduction_Close();
    _is_second_panel.Set(false);
    Update_Visual();
}

void Master_Score_Introduction::Show_Second_Panel() {
    Master_Mixpanel_->Timer_Start_Event_Score_Introduction_Two_Next();
    Master_Mixpanel_->Timer_Start_Event_Score_Introduction_Two_Previous();
    Master_Mixpanel_->Timer_Start_Event_Score_Introduction_Two_Close();
    _is_second_panel.Set(true);
    Update_Visual();
}

void Master_Score_Introduction::Update_Visual() {
    const Info_Score& score = *Info_Score_;
    const bool second = _is_second_panel.Get();
    _tmp_Header.Set_Text(Master_Loc_->Get_Value(second ? score.str_Intro_Header_Loc_1 : score.str_Intro_Header_Loc_0));
    // Only the second description is a format, filled with the two portfolio values in this order;
    // the first is a plain lookup.
    _tmp_Description.Set_Text(
        second ? Master_Loc_->Format(score.str_Intro_Description_Loc_1,
                                     {Master_Portfolio_->Get_Portfolio_1(), Master_Portfolio_->Get_Portfolio_2()})
               : Master_Loc_->Get_Value(score.str_Intro_Description_Loc_0));
    Image_Illustration_.Set_Sprite(Database_GameSprite_->Get_Sprite_ViaName(
        second ? score.str_Illustration_Sprite_Name_1 : score.str_Illustration_Sprite_Name_0));
}

void Master_Score_Introduction::Close_Canvas() {
    // From here on a further command, such as a second tap on "Close", does nothing and records no
    // event.
    Info_Score_.reset();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Close_ViaName(canvas_name);
}

analytics::Score Master_Score_Introduction::Describe_Score() const {
    return {Info_Score_->str_Mixpanel_Name, _int_Score_Order};
}

} // namespace settee
