// An order of sections, and a choice of welcome activities, for users who gave certain answers.
#pragma once

#include "records/info_moreinfo_save.h"
#include "records/info_strtoint.h"
#include "records/record.h"

namespace settee {

// The priorities are an array of objects that each hold a name and a number. One object with the
// names as keys, such as {"A": 3}, does not fit a LIST and ends the parse.
#define FIELDS_OF_Info_Section_P_Sort(FIELD, LIST)                                                                     \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(int, int_Priority)                                                                                           \
    LIST(Info_MoreInfo_Save, lstinfo_MoreInfo_Save)                                                                    \
    FIELD(std::vector<int>, lstint_Welcome_Section_ActivityID)                                                         \
    LIST(Info_StrToInt, lstinfo_Display_Priority_Overwrite)

// A name that occurs twice in lstinfo_Display_Priority_Overwrite stays as two entries after
// reading, as elements are appended without a comparison.
struct Info_Section_P_Sort {
    SETTEE_RECORD(Info_Section_P_Sort)
};

} // namespace settee
