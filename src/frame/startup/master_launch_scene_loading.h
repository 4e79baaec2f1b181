// Starts the loading scene, and decides what follows the splash: the main scene, or the update screen.
#pragma once

#include "engine/component.h"

namespace settee {

class Database_RemoteConfiguration;
class Master_App_Update;
class Master_Canvas;
class Master_Mixpanel;
class Master_Persistent_Scene_Loading;
class Master_Splash_Screen;

class Master_Launch_Scene_Loading final : public engine::Component {
public:
    using Component::Component;

    void Try_Load_Next_Screen();

private:
    void Start() override;
    engine::Step Load_Main_Scene();
    engine::Step Open_App_Update_Screen();
    // Past the waiting limit this also records the time-out and ends the start-up.
    [[nodiscard]] bool Get_Is_Ready_Load_Main_Scene();
    [[nodiscard]] bool Get_Is_Ready_App_Update_Screen() const;

    static constexpr float _flt_App_Update_Screen_Delay = 1;

    engine::Ref<Database_RemoteConfiguration> Database_RemoteConfiguration_{this};
    engine::Ref<Master_App_Update> Master_App_Update_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Persistent_Scene_Loading> Master_Persistent_Scene_Loading_{this};
    engine::Ref<Master_Splash_Screen> Master_Splash_Screen_{this};
};

} // namespace settee
