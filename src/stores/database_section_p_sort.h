// The orders of sections for different answers to the questionnaire.
#pragma once

#include "records/info_section_p_sort.h"
#include "stores/database.h"

namespace settee {

class Database_Section_P_Sort final : public Database<Info_Section_P_Sort> {
public:
    using Database::Database;

    // Reorders the live list by priority.
    [[nodiscard]] List<Info_Section_P_Sort>& Get_List_Info_Sorted();
    // The first enabled ordering, by priority, that lists the answer's first option under any question.
    // It reorders the live list as well.
    [[nodiscard]] Shared<Info_Section_P_Sort> Get_Info_ViaMoreInfo(const Shared<Info_MoreInfo_Save>& answer);
};

} // namespace settee
