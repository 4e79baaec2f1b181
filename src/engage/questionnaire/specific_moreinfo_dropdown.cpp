/*
 * Maps the rows of a dropdown to the question's usable options. While nothing is picked an extra
 * row stands at the top, so rows run one ahead of options; after a pick the two line up. Each
 * selection, by hand or from the profile, goes through Select, which rebuilds the rows to match.
 */
#include "engage/questionnaire/specific_moreinfo_dropdown.h"

#include "frame/texts/master_loc.h"
#include "records/info_moreinfo_options.h"

#include <algorithm>

namespace settee {

void Specific_MoreInfo_Dropdown::Try_Populate_Options() {
    std::vector<std::string> rows;
    if (!_selected_option) {
        rows.push_back(Specific_Dropdown_->Get_Value_Empty());
    }
    for (const auto& option : Get_Usable_Options()) {
        rows.push_back(Master_Loc_->Get_Value(option->str_Description_Loc));
    }
    _dropdown.Set_Options(std::move(rows));
    // Set silently, as a reported change would come back through Try_OnValueChanged_Dependency as
    // if the user had picked.
    _dropdown.Set_Value_Silently(_selected_option.value_or(0));
}

void Specific_MoreInfo_Dropdown::Try_OnValueChanged_Dependency() {
    // Before the first pick row 3 is option 2; afterwards row 2 is option 2.
    Select(_dropdown.Get_Value() - (_selected_option ? 0 : 1));
}

void Specific_MoreInfo_Dropdown::Select(int option_index) {
    // Must be set before the rows are rebuilt, since it decides whether the extra row is there.
    _selected_option = option_index;
    Try_Populate_Options();
    Notify_Selection();
}

void Specific_MoreInfo_Dropdown::Select_Saved(const Names& saved) {
    const auto& options = Get_Usable_Options();
    const auto found = std::ranges::find(options, saved.front(), &Info_MoreInfo_Options::str_Option_Name);
    // An answer whose option is no longer usable selects nothing, and the extra row stays.
    if (found != options.end()) {
        Select(static_cast<int>(found - options.begin()));
    }
}

Specific_MoreInfo::Names Specific_MoreInfo_Dropdown::Get_Option_Selected() const {
    if (!_selected_option) {
        return {};
    }
    return {Get_Usable_Options().at(static_cast<std::size_t>(*_selected_option))->str_Option_Name};
}

} // namespace settee
