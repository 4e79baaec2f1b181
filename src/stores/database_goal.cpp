/*
 * Picks an activity's enabled goals with Select, not Select_Sorted, since their stored order
 * carries meaning.
 */
#include "stores/database_goal.h"

namespace settee {

List<Info_Goal> Database_Goal::Get_List_Info_IsEnabled_ViaActivityID(int activity_id) const {
    return Select(
        [activity_id](const Info_Goal& info) { return info.bln_Is_Enabled && info.int_Activity_ID == activity_id; });
}

} // namespace settee
