/*
 * Filters the cards on their enabled flag rather than with Is_Usable, across all activities or for
 * one, and returns the matches as a separate sorted list.
 */
#include "stores/database_card.h"

namespace settee {

List<Info_Card> Database_Card::Get_List_Info_IsEnabled() const {
    return Select_Sorted([](const Info_Card& info) { return info.bln_Is_Enabled; });
}

List<Info_Card> Database_Card::Get_List_Info_IsEnabled_ViaActivityID(int activity_id) const {
    return Select_Sorted(
        [activity_id](const Info_Card& info) { return info.bln_Is_Enabled && info.int_Activity_ID == activity_id; });
}

} // namespace settee
