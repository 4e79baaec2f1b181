// The Settings tab: a fixed list of rows, each of which opens a screen or something outside the app.
#pragma once

#include "home/tabs/specific_home_screen.h"

namespace settee {

// Named here only as arguments of engine::Ref; the .cpp includes the full headers, since it calls
// their methods.
class Master_Feedback;
class Master_Language;
class Master_Navigation_External;
class Master_Notifications_Visual;
class Master_Portfolio;
class Master_Production_Build_Settings;
class Master_Toast;
class Master_Update_MoreInfo;

// Leaves the section hooks of the base empty, so its list of sections stays empty.
class Specific_Home_Screen_Settings final : public Specific_Home_Screen {
public:
    explicit Specific_Home_Screen_Settings(engine::World& world)
        : Specific_Home_Screen(world, "Canvas_Home_Settings", "Settings") {}

    void Open_Canvas() override;
    void Try_Canvas_Click(std::string_view command) override;

private:
    // Runs when the language changes, through the listener that the base's Enable_Initiate sets
    // up.
    void Update_Visual_ViaLanguageChange() override { Update_Visual(); }
    void Update_Visual();
    void Try_Interaction_CopyUserID();

    // The same text as the screen name given to the base constructor. Some rows report one and
    // some the other, so both must change together to keep a single origin.
    static constexpr std::string_view str_Mixpanel_FromLocation = "Settings";

    engine::Ref<Master_Feedback> Master_Feedback_{this};
    engine::Ref<Master_Language> Master_Language_{this};
    engine::Ref<Master_Navigation_External> Master_Navigation_External_{this};
    engine::Ref<Master_Notifications_Visual> Master_Notifications_Visual_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};
    engine::Ref<Master_Production_Build_Settings> Master_Production_Build_Settings_{this};
    engine::Ref<Master_Toast> Master_Toast_{this};
    engine::Ref<Master_Update_MoreInfo> Master_Update_MoreInfo_{this};
    engine::Element _obj_Settings_Section_Preferences_Notifications{this, "notifications"};
};

} // namespace settee
