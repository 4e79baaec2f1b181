/*
 * Looks up one activity by name, or filters the catalogue into new lists that hold the store's own
 * records, not copies of them.
 */
#include "stores/database_activity.h"

#include "engine/text.h"

namespace settee {

Shared<Info_Activity> Database_Activity::Get_Info_ViaName(std::string_view name) const {
    return Find([name](const Info_Activity& info) { return engine::Same_Name(info.str_Mixpanel_Name, name); });
}

List<Info_Activity> Database_Activity::Get_Active_List_Info() const {
    return Select([](const Info_Activity& info) { return info.bln_Is_Enabled; });
}

List<Info_Activity> Database_Activity::Get_List_Info_Active_ViaTypeName(std::string_view type_name) const {
    return Select([type_name](const Info_Activity& info) {
        return Is_Usable(&info) && engine::Same_Name(info.str_Mixpanel_Type_Name, type_name);
    });
}

List<Info_Activity> Database_Activity::Get_List_Info_Active_ViaListID(const std::vector<int>& ids) const {
    // Walks the store, not the ids: with 3 and 7 stored in that order, ids 7, 3, 7, 9 give 3, 7.
    // An empty ids list gives an empty result.
    return Select(
        [&ids](const Info_Activity& info) { return Is_Usable(&info) && std::ranges::count(ids, info.int_ID) > 0; });
}

} // namespace settee
