/*
 * Works out who answers a card, then sets the text and the countdown to match. Enable_Initiate
 * stores the game rule and forgets the last partner, so it has to run before the first card of an
 * activity. The remembered partner changes only on cards for one partner, so a shared card in
 * between does not upset the alternation.
 */
#include "play/pack/turn_line.h"

#include "engage/names/master_portfolio.h"
#include "frame/texts/master_loc.h"
#include "records/info_activity.h"
#include "records/info_card.h"

namespace settee {

using engine::Same_Name;

void Turn_Line::Enable_Initiate(const Info_Activity& activity) {
    _str_GameRule_Name = activity.str_GameRule_Name;
    _str_Last_Known_Portfolio.clear();
    Specific_Description_Countdown_->Update_Game_Visual(activity.bln_Use_Dark_Mode);
}

void Turn_Line::Update_Visual(const Info_Card* card, const Partner_Names* names) {
    const Turn turn = card ? Get_Turn(*card) : Turn::Nobody;
    if (turn == Turn::Portfolio) {
        // Going back from B's card to A's takes A from the names; alternating instead would depend
        // on how often the cards were revisited.
        _str_Last_Known_Portfolio =
            names ? names->me : Master_Portfolio_->Get_Portfolio_Other(_str_Last_Known_Portfolio);
    }
    Specific_Description_Countdown_->Set_Active(turn == Turn::Countdown);
    Specific_Description_Countdown_->Start_Countdown(turn == Turn::Countdown);
    // Comes after the partner is updated, because the text for one partner contains that name.
    _tmp_Turn_Description.Set_Text(Get_Description(turn));
}

// The card decides; where it does not, the activity's game rule.
Turn_Line::Turn Turn_Line::Get_Turn(const Info_Card& card) const {
    if (Same_Name(card.str_Type_Turn, "Together")) {
        return Turn::Together;
    }
    if (Same_Name(card.str_Type_Turn, "Countdown")) {
        return Turn::Countdown;
    }
    // The two shared types are tested first: a "Together" card stays shared even under
    // "Pack_Turn", which would otherwise give it to one partner.
    if (Same_Name(card.str_Type_Turn, "Portfolio") || Same_Name(_str_GameRule_Name, "Pack_Turn") ||
        Same_Name(_str_GameRule_Name, "Pack_WhoKnowsWho")) {
        return Turn::Portfolio;
    }
    return Same_Name(_str_GameRule_Name, "Pack_WhoIs") ? Turn::WhoIs : Turn::Nobody;
}

std::string Turn_Line::Get_Description(Turn turn) const {
    switch (turn) {
    case Turn::Portfolio: return Master_Loc_->Format("Pack-Play_Description_Turn"_loc, {_str_Last_Known_Portfolio});
    case Turn::Together: return Master_Loc_->Get_Value("Pack-Play_Description_Turn_Together"_loc);
    case Turn::Countdown: return Master_Loc_->Get_Value("Pack-Play_Description_Turn_Countdown"_loc);
    case Turn::WhoIs: return Master_Loc_->Get_Value("Pack-Play_Description_Turn_WhoIs"_loc);
    case Turn::Nobody: break;
    }
    return {};
}

} // namespace settee
