// The languages on offer. Readers walk the list and take the enabled ones.
#pragma once

#include "records/info_language.h"
#include "stores/database.h"

namespace settee {

class Database_Language final : public Database<Info_Language> {
public:
    using Database::Database;
};

} // namespace settee
