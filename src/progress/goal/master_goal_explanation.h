// The screen that introduces the weekly goal. Its first opening reveals the goal on the home screen.
#pragma once

#include "progress/short_finish_flow.h"

namespace settee {

class Database_Profile;
class Master_Canvas;
class Master_Goal_Progress;
class Master_Home_Screen;
class Master_Mixpanel;
class Master_Progress_Summary;

class Master_Goal_Explanation final : public engine::Component {
public:
    using Component::Component;

    // Stands for the activity when the couple asked for the explanation: no result screen follows then.
    static constexpr int int_ActivityID_No_Result = -1;

    // This rebuilds the home screen's goal item.
    void Open_Canvas(Shared<Info_Activity> activity, std::string_view from_screen);
    void Try_Canvas_Click(std::string_view command) override;

private:
    void Continue();

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Goal_Progress> Master_Goal_Progress_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Progress_Summary> Master_Progress_Summary_{this};
    Short_Finish_Flow _short_flow{this};
    Shared<Info_Activity> Info_Activity_;
};

} // namespace settee
