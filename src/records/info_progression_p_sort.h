// The place of one named block in the score tab's progress area.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_Progression_P_Sort(FIELD, LIST)                                                                 \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Name)                                                                                       \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(int, int_Priority)

struct Info_Progression_P_Sort {
    SETTEE_RECORD(Info_Progression_P_Sort)
};

} // namespace settee
