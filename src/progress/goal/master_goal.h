// What the rest of the app asks of the weekly goal. The points themselves are counted by the goal's
// item on the home screen, Specific_Activity_Goal.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Database_Goal;
class Database_Profile;
class Master_Goal_Explanation;
class Master_Goal_Progress;
class Master_Home_Screen;
class Specific_Activity_Goal;

class Master_Goal final : public engine::Component {
public:
    using Component::Component;

    // The goal that a new period of this activity takes; 0 for none.
    [[nodiscard]] int Get_GoalID_Next_ViaActivity(const Shared<Info_Activity>& activity) const;
    // Null while the home screen has none. Every explanation replaces it, so do not keep it.
    [[nodiscard]] std::shared_ptr<Specific_Activity_Goal> Get_Specific_Activity_Goal() const;

    [[nodiscard]] bool Get_Is_Needed_Explanation() const;
    [[nodiscard]] bool Get_Has_Progression_Made() const;
    [[nodiscard]] bool Get_Is_Needed_Progress_Made_Finished() const;

    void Try_Open_Goal_Explanation_ViaInfoActivity(Shared<Info_Activity> activity, std::string_view from_screen);
    // Only when the goal has gained points since its progress was last shown.
    void Try_Open_Goal_Progress_ViaInfoActivity(Shared<Info_Activity> activity);

private:
    engine::Ref<Database_Goal> Database_Goal_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Goal_Explanation> Master_Goal_Explanation_{this};
    engine::Ref<Master_Goal_Progress> Master_Goal_Progress_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
};

} // namespace settee
