// An entry of the deck being played, around a card or a question of the day. It is never saved.
#pragma once

#include "records/info_card.h"
#include "records/info_daily.h"
#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_Card_Usable(FIELD, LIST)                                                                        \
    FIELD(bool, bln_Is_Original)                                                                                       \
    FIELD(std::string, str_Position_Identifier)                                                                        \
    FIELD(Shared<Info_Card>, info_Card_Base)                                                                           \
    FIELD(Shared<Info_Daily>, info_Daily_Base)

struct Info_Card_Usable {
    SETTEE_RECORD(Info_Card_Usable)
};

} // namespace settee
