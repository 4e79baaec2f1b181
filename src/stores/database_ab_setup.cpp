/*
 * Resolves a switch name to its record, then to its number.
 */
#include "stores/database_ab_setup.h"

#include "engine/text.h"

namespace settee {

Shared<Info_AB_Setup> Database_AB_Setup::Get_Info_ViaName(std::string_view name) const {
    return Find([name](const Info_AB_Setup& info) { return engine::Same_Name(info.str_Name, name); });
}

std::optional<float> Database_AB_Setup::Get_Value(std::string_view name) const {
    const auto info = Get_Info_ViaName(name);
    // With bln_Value true, a flt_Value of 0 is still an answer, so Is_On holds.
    return Is_Usable(info) && info->bln_Value ? std::optional(info->flt_Value) : std::nullopt;
}

} // namespace settee
