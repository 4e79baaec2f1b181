// One group of an A/B test, with its share of the draw.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_AB_Group(FIELD, LIST)                                                                           \
    FIELD(std::string, str_Name)                                                                                       \
    FIELD(float, flt_Weight)

struct Info_AB_Group {
    SETTEE_RECORD(Info_AB_Group)
};

} // namespace settee
