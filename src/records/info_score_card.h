// One statement of a check-in.
#pragma once

#include "records/info_gradient_step_description.h"
#include "records/record.h"

namespace settee {

// The reader looks for a key from the field after the last one found and wraps round at the end,
// so keys in another order are still found, only with more comparisons. A new row can thus go
// anywhere as far as reading goes, but the order of the written keys follows this table.
#define FIELDS_OF_Info_Score_Card(FIELD, LIST)                                                                         \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Mixpanel_Category)                                                                          \
    FIELD(int, int_Score_ID)                                                                                           \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(int, int_Display_Priority)                                                                                   \
    FIELD(std::string, str_Main_Description_Loc)                                                                       \
    LIST(Info_Gradient_Step_Description, lstinfo_G_Description)

// Reading does not check that a check-in with the number in int_Score_ID exists.
struct Info_Score_Card {
    SETTEE_RECORD(Info_Score_Card)
};

} // namespace settee
