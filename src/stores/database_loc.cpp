/*
 * Builds the dictionary from the loaded records on first use and answers lookups from it until a
 * change of records drops it.
 */
#include "stores/database_loc.h"

namespace settee {

std::shared_ptr<const Database_Loc::Dictionary> Database_Loc::Get_Dictionary() const {
    if (!dic_Active) {
        // Sized for the record count up front, to spare rehashing while it fills.
        Dictionary dictionary(lst_Info.size());
        for (const auto& info : lst_Info) {
            dictionary.try_emplace(info->str_Key, info->str_Description);
        }
        dic_Active = std::make_shared<Dictionary>(std::move(dictionary));
    }
    return dic_Active;
}

std::string Database_Loc::Get_Value(std::string_view key) const {
    const auto dictionary = Get_Dictionary();
    const auto found = dictionary->find(key);
    return found == dictionary->end() ? std::string(key) : found->second;
}

} // namespace settee
