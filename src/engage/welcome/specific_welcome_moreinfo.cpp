/*
 * Builds a questionnaire page from its questions and stands between its buttons and the welcome
 * flow. A click on Next or Skip first saves the page through its widgets and is then forwarded to
 * Master_Welcome, which does the moving. The widgets call back to the page so that the Next
 * button's blocker can follow the selections.
 */
#include "engage/welcome/specific_welcome_moreinfo.h"

#include "engage/questionnaire/specific_moreinfo.h"
#include "engage/welcome/master_welcome.h"
#include "frame/screens/master_canvas.h"
#include "frame/toolkit/specific_individual_node_progression_bar.h"
#include "records/info_moreinfo.h"
#include "stores/database_template.h"
#include "stores/profile/database_profile.h"

#include <algorithm>

namespace settee {

void Specific_Welcome_MoreInfo::Enable_Initiate(const List<Info_MoreInfo>& questions, int page_index, int page_count) {
    _int_page_index.Set(page_index);
    _str_Question_Name = questions.front()->str_Question_Name;
    for (const auto& question : questions) {
        const auto* blueprint =
            Database_Template_->Get_Template(Specific_MoreInfo::Get_Template_ViaMoreInfoType(question->str_Type));
        // A question whose widget can't be made is passed over, and the others still appear.
        if (const auto widget = _questions.Instantiate<Specific_MoreInfo>(blueprint)) {
            widget->Enable_Initiate(question, [this] { Update_Visual_Blocker(); });
        }
    }
    Update_Visual_Progression_Bar(page_count);
}

void Specific_Welcome_MoreInfo::Update_Visual_Progression_Bar(int page_count) {
    const auto* blueprint = Database_Template_->Get_Template("template_Individual_Node_Progression_Bar");
    for (int page = 0; page < page_count; ++page) {
        if (const auto node = _nodes.Instantiate<Specific_Individual_Node_Progression_Bar>(blueprint)) {
            // The index must be set before this runs. Page 1 of 3 gives off, on, off.
            node->Set_Is_On(page == _int_page_index.Get());
        }
    }
}

void Specific_Welcome_MoreInfo::Update_Visual_Blocker() {
    // One selected answer on the page is enough to lift the blocker.
    _obj_MoreInfo_Button_Blocker.Set_Active(
        std::ranges::none_of(_questions.Get_Items<Specific_MoreInfo>(), &Specific_MoreInfo::Get_Has_Selected));
}

void Specific_Welcome_MoreInfo::Try_Canvas_Click(std::string_view command) {
    // Master_Welcome makes the same test, but only after the save, so a blocked click has to be
    // stopped here too.
    if (Master_Canvas_->Get_Is_Blocked()) {
        return;
    }
    if (command == "MoreInfo_Next" || command == "MoreInfo_Skip") {
        Try_Save_MoreInfo(command == "MoreInfo_Next");
    } else if (command != "MoreInfo_Previous") {
        // "MoreInfo_Previous" is forwarded without saving; any other command ends here.
        return;
    }
    Master_Welcome_->Try_Canvas_Click(command);
}

void Specific_Welcome_MoreInfo::Try_Save_MoreInfo(bool is_saved) {
    const Save_Batch batch(*Database_Profile_);
    for (const auto& widget : _questions.Get_Items<Specific_MoreInfo>()) {
        widget->Try_Save(is_saved);
    }
}

} // namespace settee
