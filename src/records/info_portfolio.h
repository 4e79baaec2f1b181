// One partner's name. The ids are 1 and 2.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_Portfolio(FIELD, LIST)                                                                          \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Name)

struct Info_Portfolio {
    SETTEE_RECORD(Info_Portfolio)
};

} // namespace settee
