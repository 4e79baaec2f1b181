// The answers to one check-in card: a position from 0 to 1 for each partner, or -1 for a skip.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_Score_Card_Save(FIELD, LIST)                                                                    \
    FIELD(int, int_Score_Card_ID)                                                                                      \
    FIELD(float, flt_Result)                                                                                           \
    FIELD(float, flt_Difference)                                                                                       \
    FIELD(std::vector<float>, lstflt_Player_Result)

struct Info_Score_Card_Save {
    SETTEE_RECORD(Info_Score_Card_Save)
};

} // namespace settee
