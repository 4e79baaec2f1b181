// A relationship check-in: its answer scale and its two introduction panels.
#pragma once

#include "records/record.h"

namespace settee {

// Reading is lenient with whole numbers but not with flags. An int field takes 5.0 as 5 and 2.7 as
// 2, because what does not convert as it stands goes through a double and loses its fraction;
// 3000000000 is limited to 2147483647. A bool field takes true or false, and null leaves it as it
// is. A 1 or a quoted "true" for bln_G_Has_Skip ends the parse and empties the whole list of
// check-ins, not just this one.
#define FIELDS_OF_Info_Score(FIELD, LIST)                                                                              \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Mixpanel_Name)                                                                              \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(std::string, str_Version)                                                                                    \
    FIELD(int, int_Display_Priority)                                                                                   \
    FIELD(int, int_Responders_Count)                                                                                   \
    FIELD(int, int_G_Steps_Counter)                                                                                    \
    FIELD(int, int_G_Steps_Default)                                                                                    \
    FIELD(bool, bln_G_Has_Skip)                                                                                        \
    FIELD(int, int_G_Skip_Step)                                                                                        \
    FIELD(std::string, str_Name_Loc)                                                                                   \
    FIELD(std::string, str_Intro_Header_Loc_0)                                                                         \
    FIELD(std::string, str_Intro_Description_Loc_0)                                                                    \
    FIELD(std::string, str_Illustration_Sprite_Name_0)                                                                 \
    FIELD(std::string, str_Intro_Header_Loc_1)                                                                         \
    FIELD(std::string, str_Intro_Description_Loc_1)                                                                    \
    FIELD(std::string, str_Illustration_Sprite_Name_1)

// The two panels are told apart by the suffixes 0 and 1 and are not elements of a list. A third
// panel in the data, under a suffix 2, would be an unknown key and be skipped.
struct Info_Score {
    SETTEE_RECORD(Info_Score)
};

} // namespace settee
