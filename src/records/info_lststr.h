// One run of a streak: its dates, oldest first.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_LstStr(FIELD, LIST) FIELD(std::vector<std::string>, lststr_Value)

struct Info_LstStr {
    SETTEE_RECORD(Info_LstStr)
};

} // namespace settee
