// A named A/B switch that features consult, with a number for its variants.
#pragma once

#include "records/record.h"

namespace settee {

// LIST stays a parameter although no entry uses it, so this table can be expanded with the same
// two macros as one with nested records, such as that of Info_AB.
#define FIELDS_OF_Info_AB_Setup(FIELD, LIST)                                                                           \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Name)                                                                                       \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(bool, bln_Value)                                                                                             \
    FIELD(float, flt_Value)

// The enabled flag and the two values are separate members, and nothing here keeps them in step.
struct Info_AB_Setup {
    SETTEE_RECORD(Info_AB_Setup)
};

} // namespace settee
