// Follows the app's focus. A phone may kill an app in the background without notice, so losing the focus
// counts as quitting; regaining it on another day starts the app afresh.
#pragma once

#include "engine/component.h"

namespace settee {

class Database_Profile;
class Master_Canvas;
class Master_Dev;
class Master_Mixpanel;
class Master_Notifications;
class Master_Timer;

class Master_Application_Quit final : public engine::Component {
public:
    using Component::Component;

private:
    void Start() override { Set_Screen_Sleep_Mode_Off(); }
    void On_Focus(bool has_focus) override;
    void Prepare_For_Background();
    void Try_Refresh_Application();
    void Set_Screen_Sleep_Mode_Off();
    void Reset_Screen_Sleep_Mode_ToSystem();

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Dev> Master_Dev_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Notifications> Master_Notifications_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};
};

} // namespace settee
