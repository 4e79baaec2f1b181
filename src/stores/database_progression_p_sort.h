// The order of the blocks in the score tab's progress area.
#pragma once

#include "records/info_progression_p_sort.h"
#include "stores/database.h"

namespace settee {

class Database_Progression_P_Sort final : public Database<Info_Progression_P_Sort> {
public:
    using Database::Database;

    // Reorders the live list by priority.
    [[nodiscard]] List<Info_Progression_P_Sort>& Get_List_Info_Sorted();
};

} // namespace settee
