// A window of dates in which chosen activities lead a section, or a chosen question is that of the day.
#pragma once

#include "records/record.h"

namespace settee {

// Both ID lists take plain numbers. The reader clears the vector at the opening bracket and then
// appends number by number, so [4, null, 9] gives 4 and 9, and of two arrays under the same key
// the last one stays. A bare 4 without brackets ends the parse.
#define FIELDS_OF_Info_Refresh_Calendar(FIELD, LIST)                                                                   \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(std::string, str_Type)                                                                                       \
    FIELD(std::vector<int>, lstint_Section_ID)                                                                         \
    FIELD(std::vector<int>, lstint_Activity_ID)                                                                        \
    FIELD(int, int_Daily_ID)                                                                                           \
    FIELD(std::string, str_Date_Start)                                                                                 \
    FIELD(std::string, str_Date_End)

// The two dates are read as plain text; neither their form nor their order is checked there.
struct Info_Refresh_Calendar {
    SETTEE_RECORD(Info_Refresh_Calendar)
};

} // namespace settee
