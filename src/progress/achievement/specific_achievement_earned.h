// The card that congratulates the couple on one achievement. It waits hidden until its turn comes.
#pragma once

#include "progress/achievement/achievement_badge.h"
#include "progress/achievement/achievement_binding.h"
#include "progress/celebration.h"

namespace settee {

class Database_Profile;
class Master_Achievement;
class Master_Achievement_Earned;
class Master_Canvas;
class Master_Portfolio;

// Master_Achievement_Earned creates the card and destroys it at once if the safety check fails.
// Otherwise it shows the card and accepts it when it reaches the front.
class Specific_Achievement_Earned final : public engine::Component {
public:
    using Component::Component;

    // Leaves the card hidden in either case; the text and the language listener are set up only if
    // the check passes.
    void Enable_Initiate(Shared<Info_Achievement_Save> save);
    [[nodiscard]] bool Get_Passed_Safety_Check() const { return _achievement.Get_Passed_Safety_Check(); }

    // Showing also starts the celebration.
    void Set_Visible(bool visible);
    // Marks the achievement as seen, so that no later start shows it again.
    void Set_Acceptance();
    void Try_Canvas_Click(std::string_view command) override;

    // This getter and the next follow the binding's pointers unchecked, so they need a card that
    // has passed the safety check.
    [[nodiscard]] const std::string& Get_Achievement_Name() const { return _achievement.info->str_Mixpanel_Name; }
    [[nodiscard]] float Get_Amount_Current() const { return _achievement.save->flt_Value_Current; }

private:
    void Update_Visual();

    // Passed to the celebration each time the card is shown.
    static constexpr int int_Spawn_Shape_Count = 65;

    engine::Ref<Database_Achievement> Database_Achievement_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Achievement_Earned> Master_Achievement_Earned_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};

    engine::Child<Achievement_Badge> _badge{this, "badge"};
    engine::Child<Celebration> _celebration{this, "celebration"};
    engine::Text _tmp_Description{this, "description"};
    Achievement_Binding _achievement;
};

} // namespace settee
