// Times a visit or a card on the app's clock, in whole seconds like every stored date.
#pragma once

#include "frame/clock/master_timer.h"

#include <algorithm>

namespace settee {

class Stopwatch {
public:
    explicit Stopwatch(const engine::Component* owner) : Master_Timer_(owner) {}

    void Restart() { _start = Master_Timer_->Get_Now(); }
    // Never negative: a clock that is set back must not take time off what was played.
    [[nodiscard]] float Get_Seconds() const {
        return std::max(std::chrono::duration<float>(Master_Timer_->Get_Now() - _start).count(), 0.0f);
    }

private:
    engine::Ref<Master_Timer> Master_Timer_;
    Date_Time _start;
};

} // namespace settee
