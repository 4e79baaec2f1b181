// The questions of the questionnaire.
#pragma once

#include "records/info_moreinfo.h"
#include "stores/database.h"

namespace settee {

class Database_MoreInfo final : public Database<Info_MoreInfo> {
public:
    using Database::Database;

    // Puts the live list in display order first.
    [[nodiscard]] List<Info_MoreInfo>& Get_List_Info() override;

    // Names are compared trimmed and lower-cased.
    [[nodiscard]] Shared<Info_MoreInfo> Get_Info_ViaQuestion_Name(std::string_view name) const;

    [[nodiscard]] bool Get_Info_Exists_ViaName(std::string_view name) const {
        return Get_Info_ViaQuestion_Name(name) != nullptr;
    }

    // The different pages of the enabled questions, not counting page 0.
    [[nodiscard]] int Get_Count_Pages() const;

    // The usable questions, by page.
    [[nodiscard]] List<Info_MoreInfo> Get_List_Info_Active_SortViaPages() const;
};

} // namespace settee
