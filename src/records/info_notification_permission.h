// The user's choice for one kind of notification, under that kind's id.
#pragma once

#include "records/record.h"

namespace settee {

// The two indexes are plain ints with no value reserved for "not set", so the Has flag beside each
// tells whether it counts.
#define FIELDS_OF_Info_Notification_Permission(FIELD, LIST)                                                            \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(bool, bln_Is_Permitted)                                                                                      \
    FIELD(bool, bln_Has_Preference_Day)                                                                                \
    FIELD(int, int_Index_Preference_Day)                                                                               \
    FIELD(bool, bln_Has_Preference_Hour)                                                                               \
    FIELD(int, int_Index_Preference_Hour)

// The Has flags repeat those of Info_Notification. They are separate copies, so a flag changed
// there leaves the one in a saved profile as it was.
struct Info_Notification_Permission {
    SETTEE_RECORD(Info_Notification_Permission)
};

} // namespace settee
