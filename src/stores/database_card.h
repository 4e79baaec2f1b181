// The cards of all packs.
#pragma once

#include "records/info_card.h"
#include "stores/database.h"

namespace settee {

class Database_Card final : public Database<Info_Card> {
public:
    using Database::Database;

    // Both lists are in display order, and count an enabled card whatever its id.
    [[nodiscard]] List<Info_Card> Get_List_Info_IsEnabled() const;
    [[nodiscard]] List<Info_Card> Get_List_Info_IsEnabled_ViaActivityID(int activity_id) const;
};

} // namespace settee
