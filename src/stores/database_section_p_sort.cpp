/*
 * Chooses the section ordering that fits a questionnaire answer. The lookup sorts the live list by
 * priority first, because Find takes the first match.
 */
#include "stores/database_section_p_sort.h"

#include "engine/text.h"

namespace settee {

List<Info_Section_P_Sort>& Database_Section_P_Sort::Get_List_Info_Sorted() {
    return Sort_In_Place();
}

Shared<Info_Section_P_Sort> Database_Section_P_Sort::Get_Info_ViaMoreInfo(const Shared<Info_MoreInfo_Save>& answer) {
    if (!Is_Present(answer) || answer->lststr_Option_Name.empty()) {
        return nullptr;
    }
    // Only first options are compared: an answer of A and B matches an entry that starts with A,
    // not one that starts with B. Neither list may be empty when front() is called.
    const auto has_same_option = [&](const Shared<Info_MoreInfo_Save>& entry) {
        return !entry->lststr_Option_Name.empty() &&
               engine::Same_Name(entry->lststr_Option_Name.front(), answer->lststr_Option_Name.front());
    };
    Sort_In_Place();
    return Find([&](const Info_Section_P_Sort& info) {
        return info.bln_Is_Enabled && std::ranges::any_of(info.lstinfo_MoreInfo_Save, has_same_option);
    });
}

} // namespace settee
