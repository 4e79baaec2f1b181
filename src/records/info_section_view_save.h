// The counters behind one view rule's limits and cool-downs.
#pragma once

#include "records/record.h"

namespace settee {

// The counters are floats like the limits in Info_Section_View, so both compare without a
// conversion. Steps of 1 are exact up to 16777216; there, adding 1 no longer changes a float.
#define FIELDS_OF_Info_Section_View_Save(FIELD, LIST)                                                                  \
    FIELD(int, int_Section_View_ID)                                                                                    \
    FIELD(std::string, str_Last_Known_Date_View)                                                                       \
    FIELD(float, flt_Generate_Counter)                                                                                 \
    FIELD(float, flt_Interaction_Counter)                                                                              \
    FIELD(float, flt_CD_Start_Day)                                                                                     \
    FIELD(float, flt_CD_Start_Session)

// A counter that is missing or null in the text keeps its default, and the rest of the record is
// still read.
struct Info_Section_View_Save {
    SETTEE_RECORD(Info_Section_View_Save)
};

} // namespace settee
