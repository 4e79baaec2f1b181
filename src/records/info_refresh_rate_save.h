// The current period of a section or an activity that renews, or the wait of a postponed rating prompt.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_Refresh_Rate_Save(FIELD, LIST)                                                                  \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Last_Known_Date_Start)                                                                      \
    FIELD(float, flt_Last_Known_Duration)

struct Info_Refresh_Rate_Save {
    SETTEE_RECORD(Info_Refresh_Rate_Save)
};

} // namespace settee
