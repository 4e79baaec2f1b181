// A name with a number, such as a quiz category and the value that an answer gave it.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_StrToFlt(FIELD, LIST)                                                                           \
    FIELD(std::string, str_Value_In)                                                                                   \
    FIELD(float, flt_Value_Out)

struct Info_StrToFlt {
    SETTEE_RECORD(Info_StrToFlt)
};

} // namespace settee
