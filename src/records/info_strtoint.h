// A name with a whole number: a section and the display priority that it is to get.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_StrToInt(FIELD, LIST)                                                                           \
    FIELD(std::string, str_Value_In)                                                                                   \
    FIELD(int, int_Value_Out)

struct Info_StrToInt {
    SETTEE_RECORD(Info_StrToInt)
};

} // namespace settee
