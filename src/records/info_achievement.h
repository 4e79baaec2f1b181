// An achievement in tiers, fed by one trigger. A negative amount stands for all of a section or type.
#pragma once

#include "records/record.h"

namespace settee {

// The type is a macro argument, so it may hold no comma outside parentheses: std::vector<float>
// passes, but a map of two types would be split into two arguments. The types must also be among
// those that Field_Ref can point to, or code that walks the fields cannot reach them.
#define FIELDS_OF_Info_Achievement(FIELD, LIST)                                                                        \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Mixpanel_Name)                                                                              \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(int, int_Display_Priority)                                                                                   \
    FIELD(std::vector<float>, lstflt_Requirement_Amount)                                                               \
    FIELD(std::string, str_Trigger)                                                                                    \
    FIELD(std::string, str_Title_Loc)                                                                                  \
    FIELD(std::string, str_Description_Detail_Loc)                                                                     \
    FIELD(std::string, str_Description_Earned_Loc)                                                                     \
    FIELD(std::string, str_Color_Hex_Play_Background)                                                                  \
    FIELD(std::string, str_Illustration_Sprite_Name)

// Describes the achievement itself, while the user's amounts live in Info_Achievement_Save under
// the same id. The progress summary sends str_Mixpanel_Name with its event when an achievement's
// row is tapped.
struct Info_Achievement {
    SETTEE_RECORD(Info_Achievement)
};

} // namespace settee
