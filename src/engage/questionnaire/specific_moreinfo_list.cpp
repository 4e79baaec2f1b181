/*
 * Builds one item per usable option and keeps the selection in the list, as pointers to those
 * items. A tap on an item only asks the list for a change; the list applies the rules for single
 * choice and limit, then redraws all items. The pointers hold only while the items stay in the
 * holder.
 */
#include "engage/questionnaire/specific_moreinfo_list.h"

#include "frame/texts/master_loc.h"
#include "records/info_moreinfo.h"
#include "records/info_moreinfo_options.h"
#include "stores/database_template.h"

#include <algorithm>

namespace settee {

void Specific_MoreInfo_Options::Enable_Initiate(const Info_MoreInfo_Options& option, Specific_MoreInfo_List& list,
                                                bool is_one_of_several) {
    Specific_MoreInfo_List_ = &list;
    _str_Option_Name = option.str_Option_Name;
    _is_one_of_several.Set(is_one_of_several);
    _tmp_Description.Enable_Initiate(option.str_Description_Loc);
}

void Specific_MoreInfo_Options::Try_Canvas_Click(std::string_view command) {
    if (command == "Switch_Active" && !Is_Destroyed()) {
        // The item never flips its own state, because the list may refuse the pick. What it shows
        // changes when the list calls Set_Active_VisualOnly.
        Specific_MoreInfo_List_->Set_Option_Active(*this, !_bln_Is_Active.Get());
    }
}

void Specific_MoreInfo_List::Enable_Initiate_Specific() {
    const auto* blueprint = Database_Template_->Get_Template("template_MoreInfo_Option");
    for (const auto& option : Get_Usable_Options()) {
        if (const auto item = _options.Instantiate<Specific_MoreInfo_Options>(blueprint)) {
            item->Enable_Initiate(*option, *this, Get_Question().bln_Is_List_MultiChoice_Allowed);
        }
    }
}

void Specific_MoreInfo_List::Update_Visual() {
    const auto& key = Get_Question().str_Description_Secondary_Loc;
    // A limit of 0 or less means none. With a limit of 3, a key "Hint" becomes "Hint_WithLimit",
    // and the 3 is passed for its text.
    const int limit = Get_Question().int_List_Options_Max;
    _tmp_Loc_Description_Secondary.Set_Active(!key.empty());
    if (!key.empty()) {
        _tmp_Loc_Description_Secondary.Set_Text(
            Master_Loc_->Format(limit > 0 ? key + "_WithLimit" : key, {std::to_string(limit)}));
    }
}

void Specific_MoreInfo_List::Set_Option_Active(const Specific_MoreInfo_Options& option, bool is_selected) {
    auto& selection = _lst_Specific_MoreInfo_Options_Active;
    // Taking the option out first serves as the deselection and also keeps it from standing in the
    // list twice. With A, B and C picked, a tap on B leaves A and C, and C moves from rank 3 to 2.
    std::erase(selection, &option);
    if (!Get_Question().bln_Is_List_MultiChoice_Allowed) {
        // Clearing comes before the limit is checked, so the earlier single choice takes up no
        // room. Tapping the chosen option again leaves the question without an answer.
        selection.clear();
    }
    const int limit = Get_Question().int_List_Options_Max;
    // With a limit of 3 and three picks, a fourth is dropped and the selection stays as it was.
    if (is_selected && (limit <= 0 || std::ssize(selection) < limit)) {
        selection.push_back(&option);
    }
    Update_Visual_Options();
    Notify_Selection();
}

void Specific_MoreInfo_List::Select_Saved(const Names& saved) {
    _lst_Specific_MoreInfo_Options_Active.clear();
    for (const auto& item : _options.Get_Items<Specific_MoreInfo_Options>()) {
        if (std::ranges::count(saved, item->Get_Option_Name()) > 0) {
            _lst_Specific_MoreInfo_Options_Active.push_back(item.get());
        }
    }
    Update_Visual_Options();
}

// Goes over all items, not just the tapped one, since one change can shift the ranks and the
// number of picks on the others. With C then A picked out of three, C gets rank 1, A rank 2 and B
// 0, each with 2 picks. A single choice passes 0 for both numbers.
void Specific_MoreInfo_List::Update_Visual_Options() {
    const auto& selection = _lst_Specific_MoreInfo_Options_Active;
    const bool ranked = Get_Question().bln_Is_List_MultiChoice_Allowed;
    for (const auto& item : _options.Get_Items<Specific_MoreInfo_Options>()) {
        const auto found = std::ranges::find(selection, item.get());
        const bool is_selected = found != selection.end();
        item->Set_Active_VisualOnly(is_selected,
                                    is_selected && ranked ? static_cast<int>(found - selection.begin()) + 1 : 0,
                                    ranked ? static_cast<int>(selection.size()) : 0);
    }
}

Specific_MoreInfo::Names Specific_MoreInfo_List::Get_Option_Selected() const {
    Names names;
    for (const auto* item : _lst_Specific_MoreInfo_Options_Active) {
        names.push_back(item->Get_Option_Name());
    }
    return names;
}

} // namespace settee
