/*
 * Picks a check-in's enabled statements on the enabled flag alone, so one with id 0 counts too.
 */
#include "stores/database_score_card.h"

namespace settee {

List<Info_Score_Card> Database_Score_Card::Get_List_Info_IsEnabled_ViaScoreID(int score_id) const {
    return Select_Sorted(
        [score_id](const Info_Score_Card& info) { return info.bln_Is_Enabled && info.int_Score_ID == score_id; });
}

} // namespace settee
