// A weekly goal: the points that it takes, and what each kind of finished activity is worth.
#pragma once

#include "records/record.h"

namespace settee {

// With 10 points to complete and worths of 3 for a score, 2 for an activity and 1 for a daily, one
// score, two activities and three dailies give 3 + 4 + 3 = 10.
#define FIELDS_OF_Info_Goal(FIELD, LIST)                                                                               \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(int, int_Activity_ID)                                                                                        \
    FIELD(std::string, str_Mixpanel_Name)                                                                              \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(float, flt_Points_To_Complete)                                                                               \
    FIELD(float, flt_Points_Worth_Score)                                                                               \
    FIELD(float, flt_Points_Worth_Activity)                                                                            \
    FIELD(float, flt_Points_Worth_Daily)

// The finished ids are kept in the three goal lists of Info_Activity_Save, one list for each
// worth. The points are floats: 0.5 adds up exactly, 0.1 does not.
struct Info_Goal {
    SETTEE_RECORD(Info_Goal)
};

} // namespace settee
