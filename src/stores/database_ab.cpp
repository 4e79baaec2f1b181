/*
 * The name and enabled lookups only read the list, while the sort reorders it for them too.
 */
#include "stores/database_ab.h"

#include "engine/text.h"

namespace settee {

Shared<Info_AB> Database_AB::Get_Info_ViaName(std::string_view name) const {
    return Find([name](const Info_AB& info) { return engine::Same_Name(info.str_Name, name); });
}

List<Info_AB> Database_AB::Get_List_Info_IsEnabled() const {
    return Select([](const Info_AB& info) { return info.bln_Is_Enabled; });
}

List<Info_AB>& Database_AB::Get_List_Info_Sorted() {
    // Stable, so equal ids keep their order: ids 2, 5, 3 become 5, 3, 2.
    std::ranges::stable_sort(lst_Info, std::greater(), &Info_AB::int_ID);
    return lst_Info;
}

} // namespace settee
