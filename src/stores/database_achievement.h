// The achievements on offer. The progress on each is in the profile.
#pragma once

#include "records/info_achievement.h"
#include "stores/database.h"

namespace settee {

class Database_Achievement final : public Database<Info_Achievement> {
public:
    using Database::Database;

    // In display order.
    [[nodiscard]] List<Info_Achievement> Get_List_Info_IsEnabled() const;
};

} // namespace settee
