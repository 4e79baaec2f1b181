// The input for one partner's name. Left empty, it stands for the default name that it shows as
// its placeholder.
#pragma once

#include "engine/inputs.h"
#include "records/fwd.h"

namespace settee {

class Master_Portfolio;

class Specific_Portfolio_Name final : public engine::Component {
public:
    // Longer than any couple needs, and short enough for a name to sit in a sentence. A longer name
    // that a profile holds is kept as it is, and shown cut to this length.
    static constexpr int int_Name_Length_Max = 40;

    using Component::Component;

    void Enable_Initiate(const Shared<Info_Portfolio>& partner);
    // Empties the input, and gives the partner the default name without saving it.
    void Try_Reset_WelcomeFlow();
    // Shows the partner's present name.
    void Try_Reset_SettingsFlow();
    // Writes the name into the partner's record; the caller saves the profile.
    void Try_Save_Name();

    [[nodiscard]] std::string Get_Name_Currently_Visible() const;
    // Both count from the last reset. A tap on a button leaves the edit open, so an open one counts too.
    [[nodiscard]] bool Get_Has_Adjusted_Name() const { return _bln_Has_Adjusted; }
    [[nodiscard]] int Get_Temporary_Name_Edit_Counter() const {
        return _int_Edit_Counter + (_input.Is_Editing() ? 1 : 0);
    }
    [[nodiscard]] engine::Input& Get_Input() { return _input; }

    // Renames the partner in memory; the name goes out with the profile's next save.
    void Dev_Update_Name(std::string_view name);

private:
    void Start() override;
    void Reset(std::string_view text);

    engine::Ref<Master_Portfolio> Master_Portfolio_{this};
    engine::Input _input{this, "input", int_Name_Length_Max};
    Shared<Info_Portfolio> Info_Portfolio_;
    std::string _str_Portfolio_Name_Default;
    bool _bln_Has_Adjusted = false;
    int _int_Edit_Counter = 0;
};

} // namespace settee
