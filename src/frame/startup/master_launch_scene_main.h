// Starts the main scene: counts the launch, sets up progression, and opens the home screen or, on
// a first run, the welcome flow.
#pragma once

#include "engine/component.h"

namespace settee {

class Database_Profile;
class Master_Achievement;
class Master_Achievement_Earned;
class Master_Canvas;
class Master_Home_Screen;
class Master_Personalization;
class Master_Portfolio;
class Master_Streak;
class Master_Timer;
class Master_Welcome;

class Master_Launch_Scene_Main final : public engine::Component {
public:
    using Component::Component;

    // Builds the home screen without opening it. The welcome flow calls this when it ends.
    void Enable_Screens();

private:
    void Start() override;
    void Enable_Dependency();
    void Enable_Canvas();

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Achievement_Earned> Master_Achievement_Earned_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Streak> Master_Streak_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
    engine::Ref<Master_Personalization> Master_Personalization_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};
    engine::Ref<Master_Welcome> Master_Welcome_{this};
};

} // namespace settee
