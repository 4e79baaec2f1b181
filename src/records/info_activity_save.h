// The user's progress in one activity. The three goal lists serve the weekly goal's current cycle only.
#pragma once

#include "records/record.h"

namespace settee {

// The fields are a macro that takes two other macros: whoever expands it decides what FIELD makes
// of a type and a name. LIST goes unused here, but the parameter stays so that this list can be
// expanded in the same way as the profile's, which needs both.
#define FIELDS_OF_Info_Activity_Save(FIELD, LIST)                                                                      \
    FIELD(int, int_ActivityID)                                                                                         \
    FIELD(std::string, str_Last_Known_Date_Start)                                                                      \
    FIELD(int, int_Last_Known_Applicable_ID)                                                                           \
    FIELD(int, int_Last_Known_Index)                                                                                   \
    FIELD(bool, bln_Has_Introduction)                                                                                  \
    FIELD(bool, bln_Has_Played)                                                                                        \
    FIELD(std::vector<int>, lstint_Completed_Applicable_ID)                                                            \
    FIELD(std::vector<float>, lstflt_Completed_Duration)                                                               \
    FIELD(std::vector<int>, lstint_Goal_Completed_Activity_ID)                                                         \
    FIELD(std::vector<int>, lstint_Goal_Completed_Daily_ID)                                                            \
    FIELD(std::vector<int>, lstint_Goal_Completed_Score_ID)                                                            \
    FIELD(bool, bln_Goal_Mixpanel_Recorded)

// Nothing in the record ties the lengths of its vectors together, so code that pairs
// lstint_Completed_Applicable_ID with lstflt_Completed_Duration by index has to keep them in step
// itself.
struct Info_Activity_Save {
    // The macro receives the name alone, so FIELDS_OF_ plus this name must stay the name of the
    // list above.
    SETTEE_RECORD(Info_Activity_Save)
};

} // namespace settee
