// The user's group in one A/B test, under that test's id.
#pragma once

#include "records/record.h"

namespace settee {

// Each line but the last needs its backslash. A // comment inside the table would swallow the
// entries after it, because lines are joined before comments are removed.
#define FIELDS_OF_Info_AB_Participant(FIELD, LIST)                                                                     \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_AB_Name)                                                                                    \
    FIELD(std::string, str_Group_Name)                                                                                 \
    FIELD(std::string, str_RemoteConfiguration_Last_Update_Version)

// Ties the user to a test by int_ID, while the group is held by name and not by pointer.
struct Info_AB_Participant {
    SETTEE_RECORD(Info_AB_Participant)
};

} // namespace settee
