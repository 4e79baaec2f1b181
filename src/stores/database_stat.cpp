/*
 * Picks the usable statistics rows into a sorted list of its own.
 */
#include "stores/database_stat.h"

namespace settee {

List<Info_Stat> Database_Stat::Get_List_Info_Active() const {
    return Select_Sorted([](const Info_Stat& info) { return Is_Usable(&info); });
}

} // namespace settee
