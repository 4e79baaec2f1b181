// A named way to play, which a pack's introduction explains.
#pragma once

#include "records/record.h"

namespace settee {

// The bullet points are text keys held in a vector, which keeps their order and may be empty.
#define FIELDS_OF_Info_GameRule(FIELD, LIST)                                                                           \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Name)                                                                                       \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(bool, bln_Use_Countdown)                                                                                     \
    FIELD(bool, bln_Is_HowToPlay_On)                                                                                   \
    FIELD(std::vector<std::string>, lststr_HTP_BulletPoint_Description_Loc)

// bln_Is_HowToPlay_On is separate from the bullet points, so a rule can keep its texts while the
// flag is off. An empty list and a cleared flag are different states.
struct Info_GameRule {
    SETTEE_RECORD(Info_GameRule)
};

} // namespace settee
