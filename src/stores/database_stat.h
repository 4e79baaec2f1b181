// The rows of the statistics list.
#pragma once

#include "records/info_stat.h"
#include "stores/database.h"

namespace settee {

class Database_Stat final : public Database<Info_Stat> {
public:
    using Database::Database;

    // The usable rows, in display order.
    [[nodiscard]] List<Info_Stat> Get_List_Info_Active() const;
};

} // namespace settee
