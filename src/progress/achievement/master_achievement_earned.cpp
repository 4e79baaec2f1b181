/*
 * Works through a queue of cards for newly earned achievements, kept as the items of one holder.
 * Cards enter at start-up, from saves still waiting for acceptance, or one by one as tiers are
 * earned. Opening shows the front card; accepting it removes it and shows the next. Once the
 * holder is empty the canvas closes by itself and control passes to the short flow or to
 * Master_Canvas_Flow.
 */
#include "progress/achievement/master_achievement_earned.h"

#include "analytics/master_mixpanel.h"
#include "frame/flow/master_canvas_flow.h"
#include "frame/screens/master_canvas.h"
#include "play/score/specific_home_screen_score.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/specific_achievement_earned.h"
#include "records/info_activity.h"
#include "stores/database_template.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

constexpr std::string_view canvas = "Canvas_Achievement_Earned";

} // namespace

void Master_Achievement_Earned::Enable_Initiate() {
    Transform_Achievement_Earned_Holder_.Clear();
    for (const auto& save : Master_Achievement_->Get_List_Info_Achievement_Save_Active()) {
        if (Is_Present(save) && save->bln_Needs_Acceptance) {
            Try_Set_Achievement_Earned(save);
        }
    }
}

void Master_Achievement_Earned::Try_Set_Achievement_Earned(Shared<Info_Achievement_Save> save) {
    const auto* blueprint = Database_Template_->Get_Template("template_Achievement_Earned");
    if (const auto card = Transform_Achievement_Earned_Holder_.Instantiate<Specific_Achievement_Earned>(blueprint)) {
        card->Enable_Initiate(std::move(save));
        // The holder's count decides whether the screen is needed, so a card with nothing to show
        // must not stay in it.
        if (!card->Get_Passed_Safety_Check()) {
            card->Destroy();
        }
    }
}

std::vector<std::shared_ptr<Specific_Achievement_Earned>> Master_Achievement_Earned::Get_Cards() const {
    return Transform_Achievement_Earned_Holder_.Get_Items<Specific_Achievement_Earned>();
}

void Master_Achievement_Earned::Open_Canvas(Shared<Info_Activity> activity) {
    // Kept until the last card is accepted, when the short flow may need it.
    Info_Activity_ = std::move(activity);
    Show_Next_Card();
    auto& names = _lst_str_Achievement_Name_Earned;
    names.clear();
    std::ranges::transform(Get_Cards(), std::back_inserter(names), &Specific_Achievement_Earned::Get_Achievement_Name);
    Master_Mixpanel_->Record_Event_Achievement_Earned_Open(static_cast<int>(names.size()), names);
    Master_Mixpanel_->Timer_Start_Event_Achievement_Earned_Close();
    Master_Canvas_->Canvas_Open_ViaName(canvas);
    Try_Record_Migration();
}

// Later cards have been hidden since they were made.
void Master_Achievement_Earned::Show_Next_Card() {
    if (const auto cards = Get_Cards(); !cards.empty()) {
        cards.front()->Set_Visible(true);
        cards.front()->Set_Acceptance();
    }
}

void Master_Achievement_Earned::Try_Record_Migration() {
    // The flag is touched only in a migrated profile: the first opening gets false from the
    // exchange and records, later ones get true and return.
    if (!Database_Profile_->Get_Migration_From_102_14_series() || std::exchange(_bln_Seen_Migration, true)) {
        return;
    }
    for (const auto& card : Get_Cards()) {
        Master_Mixpanel_->Record_Event_Achievement_Earned_Migration(card->Get_Achievement_Name(),
                                                                    card->Get_Amount_Current());
    }
}

void Master_Achievement_Earned::Try_Canvas_Click(std::string_view command) {
    if (command == "Close" && !Master_Canvas_->Get_Is_Blocked()) {
        Master_Canvas_->Canvas_Close_ViaName(canvas);
    }
}

void Master_Achievement_Earned::Try_Accept_Achievement_Earned(Specific_Achievement_Earned& card) {
    // The card has to leave the holder first, or Show_Next_Card would find it at the front again.
    // With two cards, the first acceptance shows the second and Try_Close_Canvas returns; the
    // second acceptance leaves none, and the canvas closes.
    card.Destroy();
    Show_Next_Card();
    Try_Close_Canvas();
}

void Master_Achievement_Earned::Try_Close_Canvas() {
    if (Get_Needed_Open_Canvas()) {
        return;
    }
    const auto& names = _lst_str_Achievement_Name_Earned;
    Specific_Home_Screen_Score_->Update_Visual();
    Master_Mixpanel_->Record_Event_Achievement_Earned_Close(static_cast<int>(names.size()), names);
    Master_Canvas_->Canvas_Close_ViaName(canvas);
    if (_short_flow.Is_On()) {
        _short_flow.Try_Open_Prompt(Info_Activity_);
    } else {
        // The list of progress is cleared here only when the short flow is off.
        Master_Achievement_->Try_Clear_Achievement_Made_Progress();
        Master_Canvas_Flow_->Try_Flow_Achievement_Earned_Close("Achievement_Earned");
    }
}

void Master_Achievement_Earned::Dev_Open_Canvas() {
    // Cards already waiting are shown as they are; the sample is for an empty queue.
    if (!Get_Needed_Open_Canvas()) {
        Try_Set_Achievement_Earned(Master_Achievement_->Dev_Get_Random_Info_Achievement_Save());
    }
    Open_Canvas(Make<Info_Activity>({.int_ID = 99, .str_Mixpanel_Name = "Dev", .str_Type_Activity = "Dev"}));
}

} // namespace settee
