// The questions of all quizzes.
#pragma once

#include "records/info_quiz_card.h"
#include "stores/database.h"

namespace settee {

class Database_Quiz_Card final : public Database<Info_Quiz_Card> {
public:
    using Database::Database;

    // In display order.
    [[nodiscard]] List<Info_Quiz_Card> Get_List_Info_IsEnabled_ViaActivityID(int activity_id) const;
};

} // namespace settee
