// The statements of all check-ins.
#pragma once

#include "records/info_score_card.h"
#include "stores/database.h"

namespace settee {

class Database_Score_Card final : public Database<Info_Score_Card> {
public:
    using Database::Database;

    // In display order.
    [[nodiscard]] List<Info_Score_Card> Get_List_Info_IsEnabled_ViaScoreID(int score_id) const;
};

} // namespace settee
