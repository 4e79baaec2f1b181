// One rating: 1 liked, 0 neutral, -1 disliked. The daily id is 0 for the rating of a pack.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_Activity_Feedback_Save(FIELD, LIST)                                                             \
    FIELD(int, int_ActivityID)                                                                                         \
    FIELD(int, int_DailyID)                                                                                            \
    FIELD(float, flt_Numeric_Sentiment)

struct Info_Activity_Feedback_Save {
    SETTEE_RECORD(Info_Activity_Feedback_Save)
};

} // namespace settee
