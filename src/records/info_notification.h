// One kind of local notification. Its scheduled copies take the ids int_ID to int_ID + 4.
#pragma once

#include "records/record.h"

namespace settee {

// Five ids are taken per kind, so the int_ID values of two kinds must lie at least 5 apart. A kind
// with id 10 uses 10 to 14: the next may start at 15, while 12 would collide on 12, 13 and 14.
#define FIELDS_OF_Info_Notification(FIELD, LIST)                                                                       \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(std::string, str_Mixpanel_Name)                                                                              \
    FIELD(std::string, str_Title_Loc)                                                                                  \
    FIELD(std::string, str_Subtext_Loc)                                                                                \
    FIELD(bool, bln_Is_Permitted_Default)                                                                              \
    FIELD(bool, bln_Is_Visible)                                                                                        \
    FIELD(std::string, str_Settings_Header_Loc)                                                                        \
    FIELD(std::string, str_Settings_Description_Loc)                                                                   \
    FIELD(bool, bln_Has_Preference_Day)                                                                                \
    FIELD(int, int_Index_Preference_Day_Default)                                                                       \
    FIELD(bool, bln_Has_Preference_Hour)                                                                               \
    FIELD(int, int_Index_Preference_Hour_Default)

// The fields ending in Default are starting values that belong to the kind. The user's own choice
// lives in Info_Notification_Permission under the same int_ID, so changing a default here does not
// in itself alter a choice that a profile already holds.
struct Info_Notification {
    SETTEE_RECORD(Info_Notification)
};

} // namespace settee
