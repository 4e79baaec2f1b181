// The kinds of local notification. The order of the list is that of the rows in the settings.
#pragma once

#include "records/info_notification.h"
#include "stores/database.h"

namespace settee {

class Database_Notification final : public Database<Info_Notification> {
public:
    using Database::Database;
};

} // namespace settee
