/*
 * Serves the questionnaire's questions by name and by page, and counts its pages. Get_List_Info
 * reorders the stored list itself, while the view by pages sorts a list of its own.
 */
#include "stores/database_moreinfo.h"

#include "engine/text.h"

#include <set>

namespace settee {

List<Info_MoreInfo>& Database_MoreInfo::Get_List_Info() {
    return Sort_In_Place();
}

Shared<Info_MoreInfo> Database_MoreInfo::Get_Info_ViaQuestion_Name(std::string_view name) const {
    return Find([name](const Info_MoreInfo& info) { return engine::Same_Name(info.str_Question_Name, name); });
}

int Database_MoreInfo::Get_Count_Pages() const {
    // The set keeps each page once: enabled questions on pages 1, 1, 3 and 0 give 2, which is not
    // the highest page number.
    std::set<int> pages;
    for (const auto& info : lst_Info) {
        if (info->bln_Is_Enabled && info->int_Page != 0) {
            pages.insert(info->int_Page);
        }
    }
    return static_cast<int>(pages.size());
}

List<Info_MoreInfo> Database_MoreInfo::Get_List_Info_Active_SortViaPages() const {
    auto questions = Select([](const Info_MoreInfo& info) { return Is_Usable(&info); });
    // The sort is stable, so questions on the same page keep their order from the store.
    std::ranges::stable_sort(questions, {}, &Info_MoreInfo::int_Page);
    return questions;
}

} // namespace settee
