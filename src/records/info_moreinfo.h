// One question of the questionnaire.
#pragma once

#include "records/record.h"

namespace settee {

// int_Page and int_Display_Priority are separate numbers, so a priority can recur on another page.
// The two List fields exist whatever str_Type holds, so a value in them does not by itself make
// the question a list.
#define FIELDS_OF_Info_MoreInfo(FIELD, LIST)                                                                           \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(int, int_Page)                                                                                               \
    FIELD(int, int_Display_Priority)                                                                                   \
    FIELD(std::string, str_Type)                                                                                       \
    FIELD(bool, bln_Is_List_MultiChoice_Allowed)                                                                       \
    FIELD(int, int_List_Options_Max)                                                                                   \
    FIELD(std::string, str_Question_Name)                                                                              \
    FIELD(std::string, str_Description_Loc)                                                                            \
    FIELD(std::string, str_Description_Secondary_Loc)                                                                  \
    FIELD(std::string, str_Toast_Save_Loc)

// str_Question_Name is the link to the offered answers and to the user's saved one. Renaming a
// question therefore cuts it off from its Info_MoreInfo_Options entries and from answers already
// stored in profiles, even if int_ID stays the same.
struct Info_MoreInfo {
    SETTEE_RECORD(Info_MoreInfo)
};

} // namespace settee
