// The look of a label chip: which of its parts appear, and how each is coloured.
#pragma once

#include "records/record.h"

namespace settee {

// The description, the icon and the background follow one pattern: a Has flag for the part, a
// DarkMode flag, a Use_Specific_Color flag and a colour as hex text. The two border spaces and the
// spacing are mere switches. A new coloured part would need the same set of fields to be handled
// like the others.
#define FIELDS_OF_Info_Label(FIELD, LIST)                                                                              \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Name)                                                                                       \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(bool, bln_Has_Border_Space_Left)                                                                             \
    FIELD(bool, bln_Has_Spacing)                                                                                       \
    FIELD(bool, bln_Has_Border_Space_Right)                                                                            \
    FIELD(bool, bln_Has_Description)                                                                                   \
    FIELD(std::string, str_Description_Loc)                                                                            \
    FIELD(bool, bln_Description_DarkMode)                                                                              \
    FIELD(bool, bln_Description_Use_Specific_Color)                                                                    \
    FIELD(std::string, str_Description_Color_Hex)                                                                      \
    FIELD(bool, bln_Has_Icon)                                                                                          \
    FIELD(std::string, str_Icon_Sprite_Name)                                                                           \
    FIELD(bool, bln_Icon_DarkMode)                                                                                     \
    FIELD(bool, bln_Icon_Use_Specific_Color)                                                                           \
    FIELD(std::string, str_Icon_Color_Hex)                                                                             \
    FIELD(bool, bln_Has_Background)                                                                                    \
    FIELD(bool, bln_Background_DarkMode)                                                                               \
    FIELD(bool, bln_Background_Use_Specific_Color)                                                                     \
    FIELD(std::string, str_Background_Color_Hex)

// The flags are independent of the values beside them. An icon can keep its sprite name while
// bln_Has_Icon is false, and a hex colour can be filled in while its Use_Specific_Color flag is
// off, so a filled string is no sign that the part is shown or that the colour applies. Test the
// flag first.
struct Info_Label {
    // Many neighbouring fields share a type, so two swapped names would still compile.
    SETTEE_RECORD(Info_Label)
};

} // namespace settee
