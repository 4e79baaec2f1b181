// A week of day marks, Sunday first, as the streak screen and the progress summary show it.
#pragma once

#include "engine/holder.h"
#include "progress/streak/streak_run.h"

namespace settee {

class Manager_Specific_Streak_Day final : public engine::Component {
public:
    using Component::Component;

    void Set_Is_On(bool is_on) { Is_On_.Set(is_on); }

private:
    engine::Property<bool> Is_On_{this, "on"};
};

class Streak_Week final : public engine::Component {
public:
    using Component::Component;

    void Update_Visual_Days(streak::Run run) {
        _days.Clear();
        for (const bool is_on : streak::Days_Of_Last_Week(run)) {
            _days.Emplace<Manager_Specific_Streak_Day>()->Set_Is_On(is_on);
        }
    }

private:
    engine::Holder _days{this, "days"};
};

} // namespace settee
