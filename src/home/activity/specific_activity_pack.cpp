/*
 * Adds to the shared tile what card activities need: a tap that leads to the introduction or to
 * play, and for packs a card count and a progress bar. The count is taken in the first gate and
 * used later by the counter text and the bar.
 */
#include "home/activity/specific_activity_pack.h"

#include "frame/texts/master_loc.h"
#include "home/id_list.h"
#include "play/pack/master_pack_introduction.h"
#include "play/pack/master_pack_play.h"
#include "stores/database_card.h"

namespace settee {

void Specific_Activity_Cards::Open_Activity() {
    if (Master_Pack_Introduction_->Get_Is_Applicable(Info_Activity_)) {
        Master_Pack_Introduction_->Try_Game_Introduction_ViaSpecificActivity(this);
    } else {
        Master_Pack_Play_->Try_Pack_Play_ViaActivity(this, true);
    }
}

void Specific_Activity_Pack::Enable_Initiate_Specific() {
    // Only enabled cards count, and this total is also what the progress bar divides by.
    _flt_Card_Count =
        static_cast<float>(Database_Card_->Get_List_Info_IsEnabled_ViaActivityID(Info_Activity_->int_ID).size());
    Specific_Activity_Tile::Enable_Initiate_Specific();
}

void Specific_Activity_Pack::Update_Visual() {
    _tmp_Question_Counter.Set_Text(Master_Loc_->Format("Activity_Pack_Counter"_loc, {engine::Number(_flt_Card_Count)}));
    Specific_Activity_Tile::Update_Visual();
}

void Specific_Activity_Pack::Update_Fill_Progression_Bar() {
    const int index = Info_Activity_Save_->int_Last_Known_Index;
    const bool was_finished = Has_ID(Info_Activity_Save_->lstint_Completed_Applicable_ID, Info_Activity_->int_ID);
    // Index 0 can mean not started or finished, so the bar shows there only if the completed ids
    // hold this activity's own id.
    _obj_Progression_Bar.Set_Active(_flt_Card_Count > 0 && (index != 0 || was_finished));
    if (_obj_Progression_Bar.Is_Active()) {
        // A finished pack back at index 0 shows a full bar, while index 5 of 20 cards fills 0.25.
        // An empty pack never gets here, so the division has no zero below it.
        _obj_Progression_Bar.Set_Fill(index == 0 ? 1 : static_cast<float>(index) / _flt_Card_Count);
    }
}

} // namespace settee
