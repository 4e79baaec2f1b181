// The result texts of all quizzes.
#pragma once

#include "records/info_quiz_feedback.h"
#include "stores/database.h"

namespace settee {

class Database_Quiz_Feedback final : public Database<Info_Quiz_Feedback> {
public:
    using Database::Database;

    // Never a record with id 0, but possibly a disabled one.
    [[nodiscard]] Shared<Info_Quiz_Feedback> Get_Info_ViaActivityIDAndCategory(int activity_id,
                                                                               std::string_view category) const;
};

} // namespace settee
