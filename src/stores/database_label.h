// The looks of the label chips.
#pragma once

#include "records/info_label.h"
#include "stores/database.h"

namespace settee {

class Database_Label final : public Database<Info_Label> {
public:
    using Database::Database;

    // The name must match exactly.
    [[nodiscard]] Shared<Info_Label> Get_Info_ViaName(std::string_view name) const;
};

} // namespace settee
