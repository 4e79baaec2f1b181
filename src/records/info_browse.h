// A tile of a browse section, which stands for one type of activity.
#pragma once

#include "records/record.h"

namespace settee {

// The backslashes join these lines into one directive, and that happens before comments are
// stripped. A // note after a field would therefore swallow the fields below it, and a missing
// backslash would end the list early.
#define FIELDS_OF_Info_Browse(FIELD, LIST)                                                                             \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(int, int_Group_ID)                                                                                           \
    FIELD(std::string, str_Mixpanel_Name)                                                                              \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(std::string, str_Activity_Mixpanel_Type_Name)                                                                \
    FIELD(int, int_Display_Priority)                                                                                   \
    FIELD(std::string, str_Color_Hex_Background)                                                                       \
    FIELD(std::string, str_Title_Loc)                                                                                  \
    FIELD(std::string, str_Illustration_Sprite_Name)

// The picture is referred to by name, to be matched with str_Name of an Info_GameSprite, so
// renaming a sprite there means changing it here too.
struct Info_Browse {
    SETTEE_RECORD(Info_Browse)
};

} // namespace settee
