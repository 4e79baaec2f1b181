// The running period of a refresh rate, as a section or an activity item watches it.
#pragma once

#include "engine/component.h"
#include "frame/clock/date_text.h"
#include "records/fwd.h"

namespace settee {

class Master_Timer;

class Refresh_Period {
public:
    // A period is over only when the grace has passed too.
    Refresh_Period(const engine::Component* owner, double grace_seconds)
        : Master_Timer_(owner), _flt_Duration_RefreshRate_Delay(grace_seconds) {}

    // A new save, under the owner's id, for the period that holds now. Null when the rate has no such period.
    [[nodiscard]] Shared<Info_Refresh_Rate_Save> Make_Current_Save(int id, const Shared<Info_Refresh_Rate>& rate) const;

    // The end goes by the rate's present duration, not by the one that was saved.
    void Watch(const Info_Refresh_Rate_Save& save, const Info_Refresh_Rate& rate);
    void Stop() { DateTime_RefreshRate_End_.reset(); }

    [[nodiscard]] bool Get_Is_Running() const { return DateTime_RefreshRate_End_.has_value(); }
    // In seconds; negative after the end, and 0 when no period runs.
    [[nodiscard]] double Get_Remaining() const;
    [[nodiscard]] bool Get_Is_Over() const;

private:
    engine::Ref<Master_Timer> Master_Timer_;
    double _flt_Duration_RefreshRate_Delay;
    std::optional<Date_Time> DateTime_RefreshRate_End_;
};

} // namespace settee
