// The feedback texts of all check-ins.
#pragma once

#include "records/info_score_feedback.h"
#include "stores/database.h"

namespace settee {

class Database_Score_Feedback final : public Database<Info_Score_Feedback> {
public:
    using Database::Database;

    // Never a record with id 0, but possibly a disabled one.
    [[nodiscard]] Shared<Info_Score_Feedback> Get_Info_ViaScoreCardIDandArea(int card_id,
                                                                             std::string_view category) const;
};

} // namespace settee
