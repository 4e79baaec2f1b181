// One text: its key and its wording in one language.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_Loc(FIELD, LIST)                                                                                \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Key)                                                                                        \
    FIELD(std::string, str_Description)

struct Info_Loc {
    SETTEE_RECORD(Info_Loc)
};

} // namespace settee
