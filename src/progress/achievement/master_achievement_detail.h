// The pop-up that explains one achievement and shows how far its next tier is.
#pragma once

#include "analytics/events/progress_events.h"
#include "progress/achievement/achievement_badge.h"
#include "progress/achievement/achievement_binding.h"

namespace settee {

class Master_Achievement;
class Master_Canvas;
class Master_Mixpanel;

class Master_Achievement_Detail final : public engine::Component {
public:
    using Component::Component;

    void Try_Open_Achievement_Detail(const Shared<Info_Achievement>& definition,
                                     const Shared<Info_Achievement_Save>& save, std::string_view from_screen,
                                     int index);
    void Try_Canvas_Click(std::string_view command) override;

    void Dev_Open_Canvas();

private:
    void Start() override;
    void Try_Update_Visual();

    engine::Ref<Database_Achievement> Database_Achievement_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};

    engine::Child<Achievement_Badge> _badge{this, "badge"};
    engine::Text _tmp_Description{this, "description"};
    engine::Text _tmp_Value_Current{this, "value"};
    // The value as a reader hears it, with its unit.
    engine::Text _tmp_Value_Heard{this, "valueHeard"};
    engine::Image Image_Fill_{this, "bar"};
    Achievement_Binding _achievement;
    // As it stood at the opening; the closing reports the same.
    analytics::Achievement_Detail _opened;
};

} // namespace settee
