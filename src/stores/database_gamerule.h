// The game rules that pack introductions explain.
#pragma once

#include "records/info_gamerule.h"
#include "stores/database.h"

namespace settee {

class Database_GameRule final : public Database<Info_GameRule> {
public:
    using Database::Database;

    // The name must match exactly.
    [[nodiscard]] Shared<Info_GameRule> Get_Info_ViaName(std::string_view name) const;
};

} // namespace settee
