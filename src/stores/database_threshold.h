// The named tuning numbers.
#pragma once

#include "records/info_threshold.h"
#include "stores/database.h"

namespace settee {

class Database_Threshold final : public Database<Info_Threshold> {
public:
    using Database::Database;

    // Names are compared trimmed and lower-cased.
    [[nodiscard]] Shared<Info_Threshold> Get_Info_ViaName(std::string_view name) const;

    // The threshold's value, or the caller's own when it is missing, disabled or has id 0.
    [[nodiscard]] float Get_Value(std::string_view name, float fallback) const;

    // The same as a whole number: the fraction is dropped.
    [[nodiscard]] int Get_Count(std::string_view name, int fallback) const;
};

} // namespace settee
