// A named cycle after which content starts over. Its periods follow each other from the start date on.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_Refresh_Rate(FIELD, LIST)                                                                       \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Name)                                                                                       \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(std::string, str_Date_Start)                                                                                 \
    FIELD(std::string, str_Date_End)                                                                                   \
    FIELD(float, flt_Duration)

struct Info_Refresh_Rate {
    SETTEE_RECORD(Info_Refresh_Rate)
};

} // namespace settee
