// The check-ins. The first usable one of the list that has a card is the one in use.
#pragma once

#include "records/info_score.h"
#include "stores/database.h"

namespace settee {

class Database_Score final : public Database<Info_Score> {
public:
    using Database::Database;
};

} // namespace settee
