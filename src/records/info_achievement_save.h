// The progress of one achievement, under that achievement's id.
#pragma once

#include "records/record.h"

namespace settee {

// Both values are plain amounts, not shares. The progress summary divides them by the next
// requirement: 3 before and 6 now, out of 12, move the bar from 0.25 to 0.5.
#define FIELDS_OF_Info_Achievement_Save(FIELD, LIST)                                                                   \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(float, flt_Value_Current)                                                                                    \
    FIELD(float, flt_Value_Previous)                                                                                   \
    FIELD(int, int_Requirement_Completed)                                                                              \
    FIELD(bool, bln_Needs_Acceptance)

// The previous value has to survive until the summary has been shown, as the bar starts from it.
struct Info_Achievement_Save {
    SETTEE_RECORD(Info_Achievement_Save)
};

} // namespace settee
