/*
 * Ties a question to its saved answer, while the derived widgets hold the selection and draw it.
 * Enable_Initiate must come first: it stores the question and its usable options, then lets the
 * derived class build itself. Try_Save asks the derived class for the picked names, or for its
 * form of "no answer", writes them to the profile and then mirrors them to analytics as user
 * properties. Without a usable question the member stays empty, and both restoring and saving do
 * nothing.
 */
#include "engage/questionnaire/specific_moreinfo.h"

#include "analytics/master_mixpanel.h"
#include "frame/texts/master_loc.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "records/info_moreinfo.h"
#include "stores/database_moreinfo_options.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

constexpr std::string_view str_MoreInfo_Type_List = "List";
constexpr std::string_view str_MoreInfo_Type_DropDown = "DropDown";

} // namespace

std::string_view Specific_MoreInfo::Get_Template_ViaMoreInfoType(std::string_view type) {
    if (engine::Same_Name(type, str_MoreInfo_Type_DropDown)) {
        return "template_MoreInfo_DropDown";
    }
    return engine::Same_Name(type, str_MoreInfo_Type_List) ? "template_MoreInfo_List" : "NA";
}

void Specific_MoreInfo::Enable_Initiate(const Shared<Info_MoreInfo>& question, std::function<void()> on_selection) {
    if (!Is_Usable(question)) {
        Set_Active(false);
        return;
    }
    Info_MoreInfo_ = question;
    _on_selection = std::move(on_selection);
    _usable_options = Database_MoreInfo_Options_->Get_List_Info_ViaQuestion(question->str_Question_Name);
    // Unusable options go before the derived class builds its rows or items, so positions in this
    // list match what is shown.
    std::erase_if(_usable_options, [](const auto& option) { return !Is_Usable(option); });
    Specific_Loc_Description_.Enable_Initiate(question->str_Description_Loc);
    // The derived class builds its parts first, then Update_Visual fills in their texts, and does
    // so again on each change of language.
    Enable_Initiate_Specific();
    Update_Visual();
    Listen(Master_Loc_->On_Language_Changed(), [this] { Update_Visual(); });
}

void Specific_MoreInfo::Notify_Selection() const {
    if (_on_selection) {
        _on_selection();
    }
}

void Specific_MoreInfo::Try_Update_Options_Default_Selections() {
    if (!Info_MoreInfo_) {
        return;
    }
    const auto answer = Database_Profile_->Get_MoreInfo_Save_viaQuestionName(Info_MoreInfo_->str_Question_Name);
    // An empty answer stops here, so Select_Saved can rely on at least one name; the dropdown
    // reads the first without a check.
    if (Is_Present(answer) && !answer->lststr_Option_Name.empty()) {
        Select_Saved(answer->lststr_Option_Name);
    }
}

void Specific_MoreInfo::Try_Save(bool is_saved) {
    if (!Info_MoreInfo_) {
        return;
    }
    const auto& name = Info_MoreInfo_->str_Question_Name;
    // A question saved with nothing picked is stored just like a skipped one. The form depends on
    // the widget: a list gives no names, a dropdown the single name "NA".
    const auto answer = is_saved && Get_Has_Selected() ? Get_Option_Selected() : Get_No_Answer();
    Database_Profile_->Save_MoreInfo_Save(Make<Info_MoreInfo_Save>(
        {.str_Question_Name = name, .int_ID = 99, .lststr_Option_Name = answer, .str_Option_Name = "NA"}));
    // Analytics follow only once the profile does hold an answer for the question.
    if (Database_Profile_->Get_Exists_MoreInfo_Save_ViaQuestionName(name)) {
        Try_Record_MoreInfo_Mixpanel(answer);
    }
}

void Specific_MoreInfo::Try_Record_MoreInfo_Mixpanel(const Names& answer) {
    const auto& question = *Info_MoreInfo_;
    const auto key = "U_MI_" + question.str_Question_Name;
    // The main property takes the first name alone, or "NA" for an empty answer. A list with
    // several choices adds its other properties below.
    Master_Mixpanel_->Set_User_MoreInfo(key, answer.empty() ? std::string("NA") : answer.front());
    if (engine::Same_Name(question.str_Type, str_MoreInfo_Type_List)) {
        if (question.bln_Is_List_MultiChoice_Allowed) {
            Record_Multiple_Choice(key, answer);
        }
    } else if (!engine::Same_Name(question.str_Type, str_MoreInfo_Type_DropDown)) {
        Get_Platform().log.Write("--ERROR-- update scenario: " + question.str_Type);
    }
}

// Every place is written, disabled options counted, so that nothing of a longer earlier answer stays.
void Specific_MoreInfo::Record_Multiple_Choice(const std::string& key, const Names& answer) {
    // With four options and the answer B, A, the places 1 to 4 become B, A, NA and NA, and the
    // count is 2.
    const auto places = Database_MoreInfo_Options_->Get_List_Info_ViaQuestion(Info_MoreInfo_->str_Question_Name).size();
    float selected_count = 0;
    for (std::size_t place = 0; place < places; ++place) {
        const std::string name = place < answer.size() ? answer[place] : "NA";
        Master_Mixpanel_->Set_User_MoreInfo(key + "_Selection_" + std::to_string(place + 1), name);
        selected_count += name == "NA" ? 0.0f : 1.0f;
    }
    Master_Mixpanel_->Set_User_MoreInfo(key + "_Selected_Count", selected_count);
    // The flags cover the usable options only, unlike the places above.
    for (const auto& option : _usable_options) {
        const bool is_chosen = std::ranges::count(answer, option->str_Option_Name) > 0;
        Master_Mixpanel_->Set_User_MoreInfo(key + "_Is_" + option->str_Option_Name, is_chosen);
    }
}

} // namespace settee
