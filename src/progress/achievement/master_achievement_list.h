// The screen with a tile for every achievement on offer. The tiles are built once and follow their saves.
#pragma once

#include "analytics/events/progress_events.h"
#include "engine/holder.h"

namespace settee {

class Database_Achievement;
class Database_Template;
class Master_Achievement;
class Master_Canvas;
class Master_Mixpanel;
class Specific_Home_Screen_Score;

class Master_Achievement_List final : public engine::Component {
public:
    using Component::Component;

    // Builds the tiles. The achievements must have been set up, or there are no saves to show.
    void Enable_Intiate();
    void Open_Canvas();
    // Closes the screen without recording it.
    void Try_Close_Canvas();
    void Try_Canvas_Click(std::string_view command) override;

private:
    [[nodiscard]] analytics::Achievement_List Get_Counts() const;

    engine::Ref<Database_Achievement> Database_Achievement_{this};
    engine::Ref<Database_Template> Database_Template_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Specific_Home_Screen_Score> Specific_Home_Screen_Score_{this};

    engine::Holder Transform_Achievement_Holder_{this, "tiles"};
};

} // namespace settee
