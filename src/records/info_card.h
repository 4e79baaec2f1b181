// One card of a pack.
#pragma once

#include "records/record.h"

namespace settee {

// A type is a single macro argument, so it must not have a comma outside parentheses:
// std::vector<std::string> passes, while std::map<int, int> would be split in two and break the
// expansion.
#define FIELDS_OF_Info_Card(FIELD, LIST)                                                                               \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(int, int_Activity_ID)                                                                                        \
    FIELD(std::string, str_Mixpanel_Q_ID)                                                                              \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(int, int_Display_Priority)                                                                                   \
    FIELD(std::string, str_Type_Turn)                                                                                  \
    FIELD(std::string, str_Card_Type)                                                                                  \
    FIELD(std::string, str_Main_Description_Loc)                                                                       \
    FIELD(std::vector<std::string>, lststr_S_Options_Text_Loc)

// A card names one activity, unlike Info_Daily, which lists several. A deck entry holds a
// Shared<Info_Card> instead of repeating these fields.
struct Info_Card {
    SETTEE_RECORD(Info_Card)
};

} // namespace settee
