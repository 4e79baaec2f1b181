// The questions of the day.
#pragma once

#include "records/info_daily.h"
#include "stores/database.h"

namespace settee {

class Database_Daily final : public Database<Info_Daily> {
public:
    using Database::Database;

    // The usable questions that the activity may show, in display order.
    [[nodiscard]] List<Info_Daily> Get_List_Info_IsEnabled_ViaActivityID(int activity_id) const;
};

} // namespace settee
