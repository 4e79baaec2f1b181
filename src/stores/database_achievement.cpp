/*
 * Sorts a new list of the enabled achievements, so the store's own order stays.
 */
#include "stores/database_achievement.h"

namespace settee {

List<Info_Achievement> Database_Achievement::Get_List_Info_IsEnabled() const {
    return Select_Sorted([](const Info_Achievement& info) { return info.bln_Is_Enabled; });
}

} // namespace settee
