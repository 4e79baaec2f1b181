/*
 * Binds a text to a key and writes its wording anew on each language change.
 */
#include "frame/texts/specific_loc.h"

#include "frame/texts/master_loc.h"

namespace settee {

Specific_Loc::Specific_Loc(engine::Component* owner, std::string_view name, std::string_view key)
    : Text(owner, name), Master_Loc_(owner), _str_Loc_Key(key) {}

void Specific_Loc::Enable_Initiate(std::string_view key) {
    _str_Loc_Key = key;
    Re_Enable_Initiate();
}

void Specific_Loc::Re_Enable_Initiate() {
    // Master_Loc swaps its dictionary before this event, so the handler reads the new language.
    _on_language = Master_Loc_->On_Language_Changed().Subscribe([this](const auto&) { Try_Update_Description(); });
    Try_Update_Description();
}

void Specific_Loc::Try_Update_Description() {
    // The event may still arrive once the owner is destroyed; the text is then left alone.
    if (!Get_Owner().Is_Destroyed()) {
        Set_Text(Master_Loc_->Get_Value(_str_Loc_Key));
    }
}

void Specific_Loc::Try_Update_Description_ViaLanguage(std::string_view language) {
    // Keeps the key and the subscription, so the next language change replaces the preview.
    Set_Text(Master_Loc_->Get_Value(_str_Loc_Key, language));
}

} // namespace settee
