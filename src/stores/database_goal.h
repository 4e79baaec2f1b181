// The weekly goals.
#pragma once

#include "records/info_goal.h"
#include "stores/database.h"

namespace settee {

class Database_Goal final : public Database<Info_Goal> {
public:
    using Database::Database;

    // In the store's order: the first one starts the next cycle.
    [[nodiscard]] List<Info_Goal> Get_List_Info_IsEnabled_ViaActivityID(int activity_id) const;
};

} // namespace settee
