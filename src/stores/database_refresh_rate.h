// The cycles after which sections and activities renew.
#pragma once

#include "records/info_refresh_rate.h"
#include "stores/database.h"

namespace settee {

class Database_Refresh_Rate final : public Database<Info_Refresh_Rate> {
public:
    using Database::Database;

    // The name must match exactly.
    [[nodiscard]] Shared<Info_Refresh_Rate> Get_Info_ViaName(std::string_view name) const;
};

} // namespace settee
