// A question, quote, challenge or tip of the day, and the activities that may show it.
#pragma once

#include "records/record.h"

namespace settee {

// The activities are a list, so one entry with the ids 3 and 7 serves both without being
// duplicated. An empty list names no activity.
#define FIELDS_OF_Info_Daily(FIELD, LIST)                                                                              \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::vector<int>, lstint_Activity_ID)                                                                        \
    FIELD(std::string, str_Mixpanel_Q_ID)                                                                              \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(std::string, str_Type)                                                                                       \
    FIELD(std::string, str_Type_Loc)                                                                                   \
    FIELD(int, int_Display_Priority)                                                                                   \
    FIELD(std::string, str_Main_Description_Loc)

// Keep int_ID away from 0: Info_Activity_Feedback_Save uses a daily id of 0 for the rating of a
// pack, so a rating of such an entry could not be told from its pack's.
struct Info_Daily {
    SETTEE_RECORD(Info_Daily)
};

} // namespace settee
