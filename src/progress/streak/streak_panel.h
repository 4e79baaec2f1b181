// What the streak screen shows of a run: its length, a word on it, its last week, and confetti for whole weeks.
#pragma once

#include "progress/celebration.h"
#include "progress/streak/streak_week.h"

namespace settee {

class Master_Loc;
class Master_Portfolio;

class Streak_Panel final : public engine::Component {
public:
    using Component::Component;

    // The half panel lies over the screen that opened it; the full one is a screen of its own.
    void Set_Is_Half(bool is_half) { _bln_Is_Half.Set(is_half); }
    void Update_Visual(streak::Run run);
    void Try_Celebrate(streak::Run run);

private:
    [[nodiscard]] std::string Get_Description(streak::Run run) const;

    static constexpr int int_Spawn_Shape_Count = 65;

    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};

    engine::Property<bool> _bln_Is_Half{this, "half"};
    engine::Property<bool> _is_burning{this, "burning"};
    engine::Text _tmp_Streak{this, "headline"};
    engine::Text _tmp_Description{this, "description"};
    engine::Child<Streak_Week> _week{this, "week"};
    engine::Child<Celebration> _celebration{this, "celebration"};
};

} // namespace settee
