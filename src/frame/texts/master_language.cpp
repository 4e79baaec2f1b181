/*
 * Builds a row for each usable language at the start, and keeps the chosen name apart from the
 * app's active language. A tap on a row comes back through Set_Selected, which moves the mark and
 * previews the texts. "Save" hands the chosen name to Master_Loc, while "Close" leaves the app's
 * language as it was.
 */
#include "frame/texts/master_language.h"

#include "analytics/master_mixpanel.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "frame/texts/specific_language.h"
#include "stores/database_language.h"
#include "stores/database_template.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Master_Language::Start() {
    for (const auto& language : Database_Language_->Get_List_Info()) {
        if (Is_Usable(language)) {
            Generate_Language(language);
        }
    }
}

void Master_Language::Generate_Language(const Shared<Info_Language>& language) {
    const auto* blueprint = Database_Template_->Get_Template("template_Language");
    // A row that could not be created is left out, and the others still appear.
    if (const auto row = Transform_Holder_.Instantiate<Specific_Language>(blueprint)) {
        row->Enable_Initiate(language);
    }
}

void Master_Language::Open_Canvas() {
    Master_Mixpanel_->Record_Event_Language_Open();
    Master_Mixpanel_->Timer_Start_Event_Language_Close();
    // Marks the profile's language, so "Save" without a tap changes nothing. It also resets a
    // preview left behind by an earlier "Close".
    Set_Selected(Database_Profile_->Get_Language());
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName("Canvas_Language");
}

void Master_Language::Set_Selected(std::string_view language) {
    for (const auto& row : Transform_Holder_.Get_Items<Specific_Language>()) {
        // Each row is set, not just the chosen one, so the previous mark goes out.
        const bool is_chosen = row->Get_Info()->str_Name_English == language;
        row->Set_Is_Selected(is_chosen);
        if (is_chosen) {
            _str_Language_Selected = language;
        }
    }
    // Only these three texts change; the rest of the app waits for Master_Loc.
    for (Specific_Loc* text : {&_header, &_description, &_save}) {
        text->Try_Update_Description_ViaLanguage(language);
    }
}

void Master_Language::Try_Canvas_Click(std::string_view command) {
    // Holds back both "Close" and "Save" during the input block.
    if (Master_Canvas_->Get_Is_Blocked()) {
        return;
    }
    if (command == "Close") {
        Close_Canvas();
    } else if (command == "Save") {
        Master_Loc_->Try_Set_Language(_str_Language_Selected);
        Close_Canvas();
    }
}

void Master_Language::Close_Canvas() {
    Master_Mixpanel_->Record_Event_Language_Close();
    Master_Canvas_->Canvas_Close_ViaName("Canvas_Language");
}

} // namespace settee
