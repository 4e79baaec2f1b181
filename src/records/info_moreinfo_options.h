// One answer that a question of the questionnaire offers.
#pragma once

#include "records/record.h"

namespace settee {

// The question is named in each option, and the question itself holds no list of them: one with
// three answers takes one Info_MoreInfo and three of these.
#define FIELDS_OF_Info_MoreInfo_Options(FIELD, LIST)                                                                   \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(std::string, str_Question_Name)                                                                              \
    FIELD(int, int_Display_Priority)                                                                                   \
    FIELD(std::string, str_Option_Name)                                                                                \
    FIELD(std::string, str_Description_Loc)

// Saved answers hold option names, not ids, so a changed str_Option_Name no longer matches what a
// profile has stored.
struct Info_MoreInfo_Options {
    SETTEE_RECORD(Info_MoreInfo_Options)
};

} // namespace settee
