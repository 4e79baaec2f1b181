/*
 * Moves a name between one text input and the partner's record bound to it. Enable_Initiate binds
 * the record and sets the placeholder, a reset fills the input and clears the change flag and the
 * edit count, and Try_Save_Name writes the name back.
 */
#include "engage/names/specific_portfolio_name.h"

#include "engage/names/master_portfolio.h"
#include "engine/text.h"
#include "records/info_portfolio.h"

namespace settee {

void Specific_Portfolio_Name::Start() {
    Listen(_input.On_End_Edit, [this] { ++_int_Edit_Counter; });
}

void Specific_Portfolio_Name::Enable_Initiate(const Shared<Info_Portfolio>& partner) {
    Info_Portfolio_ = partner;
    if (partner) {
        _str_Portfolio_Name_Default = Master_Portfolio_->Get_Portfolio_Name_Default(partner->int_ID);
        _input.Set_Placeholder(_str_Portfolio_Name_Default);
    }
}

void Specific_Portfolio_Name::Try_Reset_WelcomeFlow() {
    if (Info_Portfolio_) {
        Info_Portfolio_->str_Name = _str_Portfolio_Name_Default;
    }
    Reset({});
}

void Specific_Portfolio_Name::Try_Reset_SettingsFlow() {
    Reset(Info_Portfolio_ ? Info_Portfolio_->str_Name : std::string());
}

void Specific_Portfolio_Name::Reset(std::string_view text) {
    _input.Set_Text(text);
    _bln_Has_Adjusted = false;
    _int_Edit_Counter = 0;
}

std::string Specific_Portfolio_Name::Get_Name_Currently_Visible() const {
    // Spaces alone count as empty: " Ana " gives "Ana", while "   " gives the default name.
    const auto typed = engine::Trim(_input.Get_Text());
    return typed.empty() ? _str_Portfolio_Name_Default : std::string(typed);
}

void Specific_Portfolio_Name::Try_Save_Name() {
    if (!Info_Portfolio_) {
        return;
    }
    auto name = Get_Name_Currently_Visible();
    // The input shows a name longer than it takes cut short; left so, the name stays whole.
    const std::string_view shown = engine::Utf16_Prefix(Info_Portfolio_->str_Name, int_Name_Length_Max);
    // A name of 45 letters shows as its first 40: untouched it is kept, but with one letter edited
    // the shorter text replaces it.
    if (shown.size() < Info_Portfolio_->str_Name.size() && name == engine::Trim(shown)) {
        return;
    }
    // Adds to the flag, so a second save without a change does not hide the first.
    _bln_Has_Adjusted |= Info_Portfolio_->str_Name != name;
    Info_Portfolio_->str_Name = std::move(name);
}

void Specific_Portfolio_Name::Dev_Update_Name(std::string_view name) {
    if (Info_Portfolio_) {
        Info_Portfolio_->str_Name = name;
    }
}

} // namespace settee
