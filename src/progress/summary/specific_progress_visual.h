// One row of the progress summary, for the weekly goal, an achievement or the streak. Its bar moves
// from where it stood to where it stands, and a tap opens the matching screen, input block or not.
#pragma once

#include "progress/achievement/achievement_badge.h"
#include "progress/achievement/achievement_binding.h"
#include "progress/celebration.h"
#include "progress/goal/goal_looks.h"
#include "progress/streak/streak_week.h"

namespace settee {

class Master_Achievement;
class Master_Achievement_Detail;
class Master_Goal_Explanation;
class Master_Mixpanel;
class Master_Streak;
class Specific_Activity_Goal;

class Specific_Progress_Visual final : public engine::Component {
public:
    using Component::Component;

    // The row keeps nothing of the goal item, which any explanation replaces.
    void Enable_Initiate(const Specific_Activity_Goal& goal);
    void Enable_Initiate(const Shared<Info_Achievement_Save>& save);
    void Enable_Initiate(streak::Run run);
    void Try_Canvas_Click(std::string_view command) override;

private:
    void Start() override;
    void Update(float frame_time) override;
    void Start_Filling(float previous, float current);

    static constexpr float flt_Progression_Bar_Time_Max = 2;
    static constexpr int int_Spawn_Shape_Count = 35;
    static constexpr std::string_view str_FromScreen = "Progress-Summary";

    engine::Ref<Database_Achievement> Database_Achievement_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Achievement_Detail> Master_Achievement_Detail_{this};
    engine::Ref<Master_Goal_Explanation> Master_Goal_Explanation_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Streak> Master_Streak_{this};

    // One of these three is active, and tells the row's kind.
    engine::Child<Goal_Looks> _goal_looks{this, "looks"};
    engine::Child<Achievement_Badge> _badge{this, "badge"};
    engine::Child<Streak_Week> _week{this, "week"};
    engine::Child<Celebration> _celebration{this, "celebration"};
    engine::Image Image_Fill_{this, "bar", false};
    engine::Text _tmp_Amount{this, "amount"};
    // The amount as a reader hears it, with its unit.
    engine::Text _tmp_Amount_Heard{this, "amountHeard"};

    Shared<Info_Activity> Info_Activity_WeeklyGoal_;
    Achievement_Binding _achievement;
    float _flt_Fill_Amount_Previous = 0;
    float _flt_Fill_Amount_Current = 0;
    float _flt_Progression_Bar_Time_Current = 0;
    bool _bln_Is_Progression_Bar_Filling = false;
};

} // namespace settee
