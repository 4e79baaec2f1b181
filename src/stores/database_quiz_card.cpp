/*
 * Picks a quiz's enabled questions on the enabled flag alone, so one with id 0 counts too.
 */
#include "stores/database_quiz_card.h"

namespace settee {

List<Info_Quiz_Card> Database_Quiz_Card::Get_List_Info_IsEnabled_ViaActivityID(int activity_id) const {
    return Select_Sorted([activity_id](const Info_Quiz_Card& info) {
        return info.bln_Is_Enabled && info.int_Activity_ID_Quiz == activity_id;
    });
}

} // namespace settee
