/*
 * Fills a row with a language's native and English names, and reports a tap on it to the language
 * screen.
 */
#include "frame/texts/specific_language.h"

#include "frame/texts/master_language.h"
#include "records/info_language.h"

namespace settee {

void Specific_Language::Enable_Initiate(Shared<Info_Language> language) {
    // The parameter is moved from here, so the lines below read the member.
    Info_Language_ = std::move(language);
    _tmp_Language_Native.Set_Text(Info_Language_->str_Name_Native);
    _tmp_Language_English.Set_Text(Info_Language_->str_Name_English);
}

void Specific_Language::Try_Canvas_Click(std::string_view command) {
    if (command == "Selected") {
        Master_Language_->Set_Selected(Info_Language_->str_Name_English);
    }
}

} // namespace settee
