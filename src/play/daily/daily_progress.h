// How a daily activity's save tells which questions are used up: those done, and those whose day has passed.
#pragma once

#include "home/id_list.h"
#include "records/info_activity_save.h"

namespace settee {

// Whether the question picked for the current period is among them.
[[nodiscard]] inline bool Is_Picked_Daily_Used(const Info_Activity_Save& save) {
    return Has_ID(save.lstint_Completed_Applicable_ID, save.int_Last_Known_Applicable_ID);
}

// Answers false when none is picked or it is used already.
inline bool Try_Use_Picked_Daily(Info_Activity_Save& save) {
    if (save.int_Last_Known_Applicable_ID == 0 || Is_Picked_Daily_Used(save)) {
        return false;
    }
    save.lstint_Completed_Applicable_ID.push_back(save.int_Last_Known_Applicable_ID);
    return true;
}

} // namespace settee
