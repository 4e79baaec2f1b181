// One take of a check-in. Its result runs from 0 to 100, and is -1 while the take is unfinished.
#pragma once

#include "records/info_score_card_save.h"
#include "records/record.h"

namespace settee {

// The feedback IDs are plain numbers and so a FIELD with a vector, while the card answers are
// records and need LIST. A value of the wrong type in a single card ends the parse and empties the
// whole list of takes.
#define FIELDS_OF_Info_Score_Save(FIELD, LIST)                                                                         \
    FIELD(int, int_Score_ID)                                                                                           \
    FIELD(std::string, str_Version)                                                                                    \
    FIELD(std::string, str_Date_Completed)                                                                             \
    FIELD(float, flt_Completed_Duration)                                                                               \
    FIELD(float, flt_Result)                                                                                           \
    FIELD(std::vector<int>, lstint_Score_Feedback_ID)                                                                  \
    LIST(Info_Score_Card_Save, lstinfo_Score_Card_Save)

// A NaN in flt_Result is written as 0, so it comes back as the lowest finished result and not as
// the -1 of an unfinished take.
struct Info_Score_Save {
    SETTEE_RECORD(Info_Score_Save)
};

} // namespace settee
