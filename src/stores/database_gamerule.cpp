/*
 * Looks up a rule by its exact name; upper and lower case count as different.
 */
#include "stores/database_gamerule.h"

namespace settee {

Shared<Info_GameRule> Database_GameRule::Get_Info_ViaName(std::string_view name) const {
    return Find([name](const Info_GameRule& info) { return info.str_Name == name; });
}

} // namespace settee
