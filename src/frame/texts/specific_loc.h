// A text element that holds a key and follows the language. A text whose key never changes needs
// none: its screen names the key, as in `Label { key: "Common_Close" }`.
#pragma once

#include "engine/elements.h"

namespace settee {

class Master_Loc;

class Specific_Loc final : public engine::Text {
public:
    Specific_Loc(engine::Component* owner, std::string_view name, std::string_view key = {});

    // Shows the key's text, now and after every switch of language.
    void Enable_Initiate(std::string_view key);
    // The same with the key that it holds.
    void Re_Enable_Initiate();
    // Previews the text in another language.
    void Try_Update_Description_ViaLanguage(std::string_view language);
    void Dev_Set_Description(std::string_view text) { Set_Text(text); }

private:
    void Try_Update_Description();

    engine::Ref<Master_Loc> Master_Loc_;
    std::string _str_Loc_Key;
    engine::Subscription _on_language;
};

} // namespace settee
