// How the goal's screens report the activity that led to them.
#pragma once

#include "analytics/events/goal_events.h"
#include "records/info_activity.h"

namespace settee {

[[nodiscard]] inline analytics::Trigger As_Trigger(const Info_Activity& activity) {
    return {.Trigger_Activity_Type = activity.str_Type_Activity,
            .Trigger_Activity_ID = activity.int_ID,
            .Trigger_Activity_Name = activity.str_Mixpanel_Name};
}

} // namespace settee
