// The named A/B switches. A switch that is missing, disabled or has id 0 is off.
#pragma once

#include "records/info_ab_setup.h"
#include "stores/database.h"

namespace settee {

class Database_AB_Setup final : public Database<Info_AB_Setup> {
public:
    using Database::Database;

    // Names are compared trimmed and lower-cased.
    [[nodiscard]] Shared<Info_AB_Setup> Get_Info_ViaName(std::string_view name) const;

    [[nodiscard]] bool Is_On(std::string_view name) const { return Get_Value(name).has_value(); }

    // The variant number of a switch that is on: `Get_Value("AB_Scale_UI") == 1`.
    [[nodiscard]] std::optional<float> Get_Value(std::string_view name) const;
};

} // namespace settee
