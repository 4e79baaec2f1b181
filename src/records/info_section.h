// A section of a home tab: its kind, its activities, and when it renews or runs out.
#pragma once

#include "records/record.h"

namespace settee {

// The table is one line to the preprocessor, which is why each row but the last ends in a
// backslash. A // comment inside it would swallow the rows below, and a missing backslash would
// end the table early. A type with a bare comma does not fit in a row either, since arguments are
// split there: FIELD(std::map<int, int>, x) would pass three arguments and not two.
#define FIELDS_OF_Info_Section(FIELD, LIST)                                                                            \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Mixpanel_Name)                                                                              \
    FIELD(std::string, str_Name_Loc)                                                                                   \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(std::string, str_Name_Canvas)                                                                                \
    FIELD(int, int_Display_Priority)                                                                                   \
    FIELD(std::string, str_Type_Section)                                                                               \
    FIELD(std::string, str_Sprite_Name)                                                                                \
    FIELD(std::string, str_Type_Contains)                                                                              \
    FIELD(std::vector<int>, lstint_Specific_ActivityID)                                                                \
    FIELD(int, int_Dependency_Section_Finished_ID)                                                                     \
    FIELD(std::string, str_RefreshRate_Name)                                                                           \
    FIELD(bool, bln_RefreshRate_Has_Label)                                                                             \
    FIELD(bool, bln_Is_TimeLimited)                                                                                    \
    FIELD(bool, bln_TimeLimited_Has_Label)                                                                             \
    FIELD(std::string, str_TimeLimited_Type)                                                                           \
    FIELD(std::string, str_TimeLimited_Date_Start)                                                                     \
    FIELD(std::string, str_TimeLimited_Date_End)                                                                       \
    FIELD(float, flt_TimeLimited_Duration)

// The reader ties no field to another. It stores the dates and the duration of a time limit even
// when bln_Is_TimeLimited is false, and it leaves them at their defaults without an error when the
// flag is true and they are missing.
struct Info_Section {
    // str_RefreshRate_Name is text, whereas int_Dependency_Section_Finished_ID is a number; a
    // number given for the name ends the parse.
    SETTEE_RECORD(Info_Section)
};

} // namespace settee
