// The screen that shows how far the couple has come this week, with a tip while the goal is still ahead.
// In the short finish flow its meter moves from where it stood before the latest finish.
#pragma once

#include "engine/inputs.h"
#include "frame/texts/specific_loc.h"
#include "progress/goal/goal_meter.h"
#include "progress/short_finish_flow.h"

namespace settee {

class Master_Achievement_Earned;
class Master_Canvas;
class Master_Canvas_Flow;
class Master_Goal;
class Master_Home_Screen;
class Master_Mixpanel;
class Master_Portfolio;

class Master_Goal_Progress final : public engine::Component {
public:
    using Component::Component;

    // Nothing opens while the home screen has no goal item.
    void Open_Canvas(Shared<Info_Activity> activity);
    void Try_Canvas_Click(std::string_view command) override;
    // The percent at the last opening in this run, from 0 to 1.
    [[nodiscard]] float Get_Fill_Current() const { return _meter->Get_Fill_Current(); }

private:
    void Update_Visual_Header(Goal_Band band);
    // Answers the tip's place among the four.
    int Show_Another_Tip();
    void Continue();

    engine::Ref<Master_Achievement_Earned> Master_Achievement_Earned_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Canvas_Flow> Master_Canvas_Flow_{this};
    engine::Ref<Master_Goal> Master_Goal_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};
    Short_Finish_Flow _short_flow{this};

    engine::Scroll_View ScrollRect_Holder_{this, "scroll"};
    engine::Text _tmp_Title{this, "title"};
    engine::Text _tmp_Description{this, "description"};
    engine::Text _tmp_Points{this, "points"};
    engine::Child<Goal_Meter> _meter{this, "meter"};
    Specific_Loc Specific_Loc_Tip_Description_{this, "tip"};
    std::string_view _str_Tip_Description_Loc_Active;
    Shared<Info_Activity> Info_Activity_;
};

} // namespace settee
