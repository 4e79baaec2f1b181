// The result text of one category of one quiz.
#pragma once

#include "records/record.h"

namespace settee {

// The JSON reader matches a key with a field by its exact name. A misspelt or renamed key counts
// as unknown, so its value is passed over without an error and the field keeps its default.
#define FIELDS_OF_Info_Quiz_Feedback(FIELD, LIST)                                                                      \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(int, int_Activity_ID_Quiz)                                                                                   \
    FIELD(std::string, str_Mixpanel_Category)                                                                          \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(std::string, str_Category)                                                                                   \
    FIELD(std::string, str_Header_Loc)                                                                                 \
    FIELD(std::string, str_Description_Loc)

// The reader compares no IDs: two objects with the same int_ID give two records.
struct Info_Quiz_Feedback {
    SETTEE_RECORD(Info_Quiz_Feedback)
};

} // namespace settee
