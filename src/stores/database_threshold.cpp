/*
 * Reads tuning numbers by name, with the caller's fallback for a record that is not usable.
 * Get_Count builds on Get_Value, so both follow the same rule.
 */
#include "stores/database_threshold.h"

#include "engine/text.h"

#include <limits>

namespace settee {

Shared<Info_Threshold> Database_Threshold::Get_Info_ViaName(std::string_view name) const {
    return Find([name](const Info_Threshold& info) { return engine::Same_Name(info.str_Name, name); });
}

float Database_Threshold::Get_Value(std::string_view name, float fallback) const {
    const auto info = Get_Info_ViaName(name);
    return Is_Usable(info) ? info->flt_Value : fallback;
}

int Database_Threshold::Get_Count(std::string_view name, int fallback) const {
    using Limits = std::numeric_limits<int>;
    const double value = Get_Value(name, static_cast<float>(fallback));
    // Converting an out-of-range value to int is undefined, so it is clamped first: with a 32-bit
    // int, 3e9 gives 2147483647. In range, 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace settee
