/*
 * Picks one section's tiles by group id, leaving out the records that Is_Usable rejects.
 */
#include "stores/database_browse.h"

namespace settee {

List<Info_Browse> Database_Browse::Get_List_Info_IsEnabled_ViaGroupID(int group_id) const {
    return Select_Sorted(
        [group_id](const Info_Browse& info) { return Is_Usable(&info) && info.int_Group_ID == group_id; });
}

} // namespace settee
