// The tiles of the browse sections.
#pragma once

#include "records/info_browse.h"
#include "stores/database.h"

namespace settee {

class Database_Browse final : public Database<Info_Browse> {
public:
    using Database::Database;

    // The usable tiles of one section, in display order.
    [[nodiscard]] List<Info_Browse> Get_List_Info_IsEnabled_ViaGroupID(int group_id) const;
};

} // namespace settee
