// The screen that asks for an update when this version may no longer run. It never closes.
#pragma once

#include "engine/text.h"
#include "frame/texts/specific_loc.h"
#include "frame/toolkit/specific_illustration.h"

namespace settee {

class Master_Canvas;
class Master_Mixpanel;
class Master_Navigation_External;

// Opened by Master_Launch_Scene_Loading in place of the main scene, whose activation is held back
// for as long as the remote configuration asks for an update.
class Master_App_Update final : public engine::Component {
public:
    using Component::Component;

    // Runs a short delay after the splash, the synchronization and the start-up processes are all
    // done.
    void Open_Canvas();
    void Try_Canvas_Click(std::string_view command) override;

private:
    void Update_Visual();
    void Try_App_Update();

    static constexpr std::string_view str_Mixpanel_ScreenName = "App-Update";

    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Navigation_External> Master_Navigation_External_{this};
    engine::Child<Specific_Illustration> _illustration{this, "illustration", "Scene_update"};
    // These texts take their wording from Master_Loc, which answers with bare keys until its
    // set-up. The launcher opens the screen after that set-up.
    Specific_Loc Specific_Loc_Header_{this, "header", "App-Update_Header"_loc};
    Specific_Loc Specific_Loc_Description_{this, "description", "App-Update_Description"_loc};
    Specific_Loc Specific_Loc_Button_Update_{this, "update", "App-Update_Button"_loc};
};

} // namespace settee
