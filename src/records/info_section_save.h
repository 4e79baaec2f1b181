// What a home section remembers: when it was first built and which activities it shows.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_Section_Save(FIELD, LIST)                                                                       \
    FIELD(int, int_SectionID)                                                                                          \
    FIELD(int, int_Refresh_Counter)                                                                                    \
    FIELD(std::string, str_First_Known_Date_Start)                                                                     \
    FIELD(std::vector<int>, lstint_Last_Known_ActivityID)

struct Info_Section_Save {
    SETTEE_RECORD(Info_Section_Save)
};

} // namespace settee
