// The sections of the home tabs.
#pragma once

#include "records/info_section.h"
#include "stores/database.h"

namespace settee {

class Database_Section final : public Database<Info_Section> {
public:
    using Database::Database;

    // By the analytics name, trimmed and lower-cased.
    [[nodiscard]] Shared<Info_Section> Get_Info_ViaName(std::string_view name) const;
    // All sections of a tab, usable or not, in the store's order. The name is lower-cased, but not trimmed.
    [[nodiscard]] List<Info_Section> Get_List_Info_ViaCanvasName(std::string_view canvas_name) const;
};

} // namespace settee
