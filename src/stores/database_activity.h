// The catalogue of activities. Its filtered lists keep the store's order.
#pragma once

#include "records/info_activity.h"
#include "stores/database.h"

namespace settee {

class Database_Activity final : public Database<Info_Activity> {
public:
    using Database::Database;

    // By the analytics name, trimmed and lower-cased.
    [[nodiscard]] Shared<Info_Activity> Get_Info_ViaName(std::string_view name) const;

    [[nodiscard]] bool Get_Exists_ViaID(int id) const { return Get_Info_ViaID(id) != nullptr; }

    // The enabled activities, even one with id 0.
    [[nodiscard]] List<Info_Activity> Get_Active_List_Info() const;

    // The usable activities of an analytics type, such as "Game".
    [[nodiscard]] List<Info_Activity> Get_List_Info_Active_ViaTypeName(std::string_view type_name) const;

    // The usable activities among these ids, each once.
    [[nodiscard]] List<Info_Activity> Get_List_Info_Active_ViaListID(const std::vector<int>& ids) const;
};

} // namespace settee
