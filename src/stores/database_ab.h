// The A/B tests. Enrolment tries them in the order of this list.
#pragma once

#include "records/info_ab.h"
#include "stores/database.h"

namespace settee {

class Database_AB final : public Database<Info_AB> {
public:
    using Database::Database;

    // Names are compared trimmed and lower-cased.
    [[nodiscard]] Shared<Info_AB> Get_Info_ViaName(std::string_view name) const;

    [[nodiscard]] bool Get_Exists_Info_ViaID(int id) const { return Get_Info_ViaID(id) != nullptr; }

    // In the store's order.
    [[nodiscard]] List<Info_AB> Get_List_Info_IsEnabled() const;

    // Reorders the live list so that the highest id comes first.
    [[nodiscard]] List<Info_AB>& Get_List_Info_Sorted();

    void Try_Save_File() { Save_File(); }
};

} // namespace settee
