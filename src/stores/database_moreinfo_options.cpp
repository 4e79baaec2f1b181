/*
 * Finds the answers to a question, either as a sorted list of its own or as a single record.
 * Get_List_Info sorts the live list instead, which also changes the order in which the single
 * lookup searches.
 */
#include "stores/database_moreinfo_options.h"

#include "engine/text.h"

namespace settee {

List<Info_MoreInfo_Options>& Database_MoreInfo_Options::Get_List_Info() {
    return Sort_In_Place();
}

List<Info_MoreInfo_Options> Database_MoreInfo_Options::Get_List_Info_ViaQuestion(std::string_view question) const {
    // Disabled options come through as well, so a caller that offers them must filter the result.
    return Select_Sorted(
        [question](const Info_MoreInfo_Options& info) { return engine::Same_Name(info.str_Question_Name, question); });
}

Shared<Info_MoreInfo_Options> Database_MoreInfo_Options::Get_Info_ViaQuestionAndOption(std::string_view question,
                                                                                       std::string_view option) const {
    return Find([&](const Info_MoreInfo_Options& info) {
        return Is_Present(&info) && engine::Same_Name(info.str_Question_Name, question) &&
               engine::Same_Name(info.str_Option_Name, option);
    });
}

} // namespace settee
