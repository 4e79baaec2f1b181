// A named tuning number. Each reader gives the value its unit and keeps a default of its own.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_Threshold(FIELD, LIST)                                                                          \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Name)                                                                                       \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(float, flt_Value)

struct Info_Threshold {
    SETTEE_RECORD(Info_Threshold)
};

} // namespace settee
