/*
 * Picks the usable questions whose own list of activity ids contains the one asked for; an empty
 * list matches none.
 */
#include "stores/database_daily.h"

namespace settee {

List<Info_Daily> Database_Daily::Get_List_Info_IsEnabled_ViaActivityID(int activity_id) const {
    return Select_Sorted([activity_id](const Info_Daily& info) {
        return Is_Usable(&info) && std::ranges::count(info.lstint_Activity_ID, activity_id) > 0;
    });
}

} // namespace settee
