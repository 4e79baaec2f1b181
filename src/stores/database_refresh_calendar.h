// The calendar windows. Sections and questions of the day walk the list in its order.
#pragma once

#include "records/info_refresh_calendar.h"
#include "stores/database.h"

namespace settee {

class Database_Refresh_Calendar final : public Database<Info_Refresh_Calendar> {
public:
    using Database::Database;
};

} // namespace settee
