// What one visit to a pack writes into the activity's save: the card reached, the time spent and
// the completion. A run can take several visits and has one duration. Writing the file is the caller's.
#pragma once

#include "play/stopwatch.h"
#include "records/fwd.h"

namespace settee {

class Pack_Run {
public:
    explicit Pack_Run(const engine::Component* owner) : _visit_timer(owner), _card_timer(owner) {}

    // Without a save the visit is timed all the same, and nothing of it is kept.
    void Begin_Visit(Shared<Info_Activity_Save> save);
    void Set_Index(int index);
    // Books the time since the last call, or since the visit began.
    void Record_Card_Time();
    // Answers whether it is the activity's first completion.
    bool Complete(int activity_id);

    [[nodiscard]] float Get_Visit_Seconds() const { return _visit_timer.Get_Seconds(); }
    // The time booked in this visit, and in the whole run.
    [[nodiscard]] float Get_Card_Seconds() const { return _flt_Daily_Pack_Score_Duration; }
    [[nodiscard]] float Get_Run_Seconds() const;

private:
    Shared<Info_Activity_Save> Info_Activity_Save_;
    Stopwatch _visit_timer;
    Stopwatch _card_timer;
    float _flt_Daily_Pack_Score_Duration = 0;
};

} // namespace settee
