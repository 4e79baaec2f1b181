// The finishes that the goal activity's save has counted in the current period, and what they add up to.
#pragma once

#include "analytics/events/goal_events.h"
#include "records/fwd.h"

namespace settee::goal_tally {

// The list that counts an activity of this type; null for a type that does not count.
[[nodiscard]] std::vector<int>* Get_List(Info_Activity_Save& save, std::string_view activity_type);
[[nodiscard]] float Get_Points(const Info_Activity_Save& save, const Info_Goal& goal);
void Clear(Info_Activity_Save& save);

// The period's ordinal number, from 1.
[[nodiscard]] int Get_Order(const Info_Activity_Save& save);
[[nodiscard]] analytics::Goal_Completion Get_Completion(const Info_Activity_Save& save, float days_to_complete);

} // namespace settee::goal_tally
