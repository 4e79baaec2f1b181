/*
 * Draws one congratulation card and takes its acceptance. The binding is made and the text filled
 * while the card is hidden; the queue then shows it and marks it as accepted, and a click hands it
 * back to the queue for removal.
 */
#include "progress/achievement/specific_achievement_earned.h"

#include "engage/names/master_portfolio.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/master_achievement_earned.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Specific_Achievement_Earned::Enable_Initiate(Shared<Info_Achievement_Save> save) {
    _achievement = Achievement_Binding::Of(std::move(save), *Database_Achievement_);
    Set_Active(false);
    if (Get_Passed_Safety_Check()) {
        Update_Visual();
        Listen(Master_Loc_->On_Language_Changed(), [this] { Update_Visual(); });
    }
}

void Specific_Achievement_Earned::Update_Visual() {
    const auto& [save, info] = _achievement;
    // Names the tier reached, not the value: 12 with tiers at 5 and 10 completed reads as 10.
    const std::string reached = Master_Achievement_->Try_Convert_Amount_To_String(
        save, Master_Achievement_->Get_Requirement_Amount_Latest_Complete(save));
    _badge->Update_Visual(_achievement);
    _tmp_Description.Set_Text(
        Master_Loc_->Format("Achievement-Earned_Description"_loc,
                            {Master_Portfolio_->Get_Portfolio_1(), Master_Portfolio_->Get_Portfolio_2(),
                             Master_Loc_->Get_Value(info->str_Title_Loc),
                             Master_Loc_->Format(info->str_Description_Earned_Loc, {reached})}));
}

void Specific_Achievement_Earned::Set_Visible(bool visible) {
    Set_Active(visible);
    if (visible) {
        // Shapes are spawned only on showing, so cards waiting in the queue spawn none.
        _celebration->Generate_Shape(int_Spawn_Shape_Count);
    }
}

void Specific_Achievement_Earned::Set_Acceptance() {
    _achievement.save->bln_Needs_Acceptance = false;
    Database_Profile_->Try_Save_File();
}

void Specific_Achievement_Earned::Try_Canvas_Click(std::string_view command) {
    if (command == "Accept" && !Master_Canvas_->Get_Is_Blocked()) {
        Set_Acceptance();
        Master_Canvas_->Reset_Blocker();
        // Stays the last call, as the queue destroys this card in it and nothing here may use its
        // members afterwards.
        Master_Achievement_Earned_->Try_Accept_Achievement_Earned(*this);
    }
}

} // namespace settee
