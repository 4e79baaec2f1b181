// The couple's two names: it answers every question about them, owns the name inputs of the welcome
// flow and of the settings, and runs the screen on which they are changed.
#pragma once

#include "engage/names/specific_portfolio_name.h"

#include <array>

namespace settee {

class Database_Profile;
class Master_Canvas;
class Master_Home_Screen;
class Master_Loc;
class Master_Mixpanel;
class Master_Toast;

class Master_Portfolio final : public engine::Component {
public:
    // Partner 1's input, then partner 2's.
    using Name_Inputs = std::array<Specific_Portfolio_Name*, 2>;

    using Component::Component;

    // Binds the inputs to the profile's partners, after making the default two for a profile that has none.
    void Enable_Initiate();

    // Every name is answered as it is shown: a name longer than the input takes, which only a profile
    // written elsewhere can hold, is cut short with "…", so that no text or screen grows with it.
    // Where the profile lacks a partner, these answer a default name.
    [[nodiscard]] std::string Get_Portfolio_1() const { return Get_Name_At(0); }
    [[nodiscard]] std::string Get_Portfolio_2() const { return Get_Name_At(1); }
    // Either partner for an empty name; the second default name when both have that name.
    [[nodiscard]] std::string Get_Portfolio_Other(std::string_view name) const;
    [[nodiscard]] std::string Get_Portfolio_Random() const;
    // Partner 1's name for an unknown id.
    [[nodiscard]] std::string Get_Portfolio_Name_ViaID(int id) const;
    [[nodiscard]] std::string Get_Portfolio_Name_Default(int id) const;
    // 0 when neither partner has the name, trimmed and lower-cased.
    [[nodiscard]] int Get_Portfolio_ID(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Get_List_String() const;
    [[nodiscard]] List<Info_Portfolio>& Get_List_Info() const;

    [[nodiscard]] Name_Inputs Get_List_Specific_Portfolio_Name_Welcome() const { return {&*_welcome_1, &*_welcome_2}; }
    [[nodiscard]] Name_Inputs Dev_Get_List_Specific_Portfolio_Name_Welcome() const {
        return Get_List_Specific_Portfolio_Name_Welcome();
    }
    void Try_Save_Name_ViaCanvasWelcome() { Try_Save_Name(Get_List_Specific_Portfolio_Name_Welcome()); }
    [[nodiscard]] static bool Get_Name_Changed(const Name_Inputs& inputs);
    [[nodiscard]] static int Get_Name_Edit_Counter(const Name_Inputs& inputs);

    void Open_Canvas();
    void Try_Canvas_Click(std::string_view command) override;

private:
    [[nodiscard]] Name_Inputs Get_Setting_Inputs() const { return {&*_setting_1, &*_setting_2}; }
    [[nodiscard]] std::string Get_Name_At(int index) const;
    [[nodiscard]] static std::string Get_Shown(std::string_view name);
    void Generate_Portfolio_Name_Default();
    void Bind(const Name_Inputs& inputs);
    void Try_Save_Name(const Name_Inputs& inputs);
    void Try_Interaction_Save();

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Toast> Master_Toast_{this};

    engine::Child<Specific_Portfolio_Name> _welcome_1{this, "welcomeFirst"};
    engine::Child<Specific_Portfolio_Name> _welcome_2{this, "welcomeSecond"};
    engine::Child<Specific_Portfolio_Name> _setting_1{this, "first"};
    engine::Child<Specific_Portfolio_Name> _setting_2{this, "second"};
};

} // namespace settee
