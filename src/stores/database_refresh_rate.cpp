/*
 * Looks up a cycle by its exact name; case and surrounding spaces count.
 */
#include "stores/database_refresh_rate.h"

namespace settee {

Shared<Info_Refresh_Rate> Database_Refresh_Rate::Get_Info_ViaName(std::string_view name) const {
    return Find([name](const Info_Refresh_Rate& info) { return info.str_Name == name; });
}

} // namespace settee
