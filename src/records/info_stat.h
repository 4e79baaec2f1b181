// One row of the statistics on the score tab.
#pragma once

#include "records/record.h"

namespace settee {

// LIST stays a parameter although no row uses it: the tables of these records share the same two
// parameters, so they can all be expanded in the same way.
#define FIELDS_OF_Info_Stat(FIELD, LIST)                                                                               \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Mixpanel_Name)                                                                              \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(int, int_Display_Priority)                                                                                   \
    FIELD(std::string, str_Measurement)                                                                                \
    FIELD(std::string, str_Description_Loc)

// The reader accepts whatever text stands in str_Measurement, even a word that names no known
// measurement.
struct Info_Stat {
    SETTEE_RECORD(Info_Stat)
};

} // namespace settee
