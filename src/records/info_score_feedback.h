// A text for a check-in card whose answers were high ("Positive"), low ("Negative") or far apart ("Difference").
#pragma once

#include "records/record.h"

namespace settee {

// The reader stores str_Category as it stands and does not hold it against the three known words,
// so "positive" arrives in lower case and is not equal to "Positive".
#define FIELDS_OF_Info_Score_Feedback(FIELD, LIST)                                                                     \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Mixpanel_Category)                                                                          \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(int, int_Score_Card_ID)                                                                                      \
    FIELD(std::string, str_Category)                                                                                   \
    FIELD(std::string, str_Title_Loc)                                                                                  \
    FIELD(std::string, str_Description_Loc)

// Several records may share one int_Score_Card_ID and one category. The reader keeps them all as
// separate records; it neither merges nor replaces.
struct Info_Score_Feedback {
    SETTEE_RECORD(Info_Score_Feedback)
};

} // namespace settee
