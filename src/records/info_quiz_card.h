// One question of a quiz, with its answer scale and the category that it counts towards.
#pragma once

#include "records/info_gradient_step_description.h"
#include "records/record.h"

namespace settee {

// The labels go through LIST because they are records of their own, and the include above supplies
// their type.
#define FIELDS_OF_Info_Quiz_Card(FIELD, LIST)                                                                          \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(int, int_Activity_ID_Quiz)                                                                                   \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(int, int_Display_Priority)                                                                                   \
    FIELD(int, int_G_Steps_Counter)                                                                                    \
    FIELD(int, int_G_Steps_Default)                                                                                    \
    FIELD(std::string, str_Category)                                                                                   \
    FIELD(std::string, str_Main_Description_Loc)                                                                       \
    LIST(Info_Gradient_Step_Description, lstinfo_G_Description)

// A label carries its own int_Step_Index, so its position in the list is not its step. A scale of
// five steps can have labels for two of them and leave the rest bare. Go by the index, and do not
// expect the list to be as long as int_G_Steps_Counter.
struct Info_Quiz_Card {
    SETTEE_RECORD(Info_Quiz_Card)
};

} // namespace settee
