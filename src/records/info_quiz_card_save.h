// The answer to one quiz card: the card's category and a position from 0 to 1.
#pragma once

#include "records/info_strtoflt.h"
#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_Quiz_Card_Save(FIELD, LIST)                                                                     \
    FIELD(int, int_Quiz_Card_ID)                                                                                       \
    FIELD(Shared<Info_StrToFlt>, info_Category_Result)

struct Info_Quiz_Card_Save {
    SETTEE_RECORD(Info_Quiz_Card_Save)
};

} // namespace settee
