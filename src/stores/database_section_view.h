// The rules that decide whether a section may be shown.
#pragma once

#include "records/info_section_view.h"
#include "stores/database.h"

namespace settee {

class Database_Section_View final : public Database<Info_Section_View> {
public:
    using Database::Database;

    // The section's first usable rule.
    [[nodiscard]] Shared<Info_Section_View> Get_Info_Active_ViaSectionID(int section_id) const;
    [[nodiscard]] bool Get_Exists_Info_Active_ViaSectionID(int section_id) const {
        return Get_Info_Active_ViaSectionID(section_id) != nullptr;
    }
};

} // namespace settee
