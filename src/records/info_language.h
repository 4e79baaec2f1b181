// A language that the app can offer. The profile names it by its English name.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_Language(FIELD, LIST)                                                                           \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(std::string, str_Name_English)                                                                               \
    FIELD(std::string, str_Name_Native)

struct Info_Language {
    SETTEE_RECORD(Info_Language)
};

} // namespace settee
