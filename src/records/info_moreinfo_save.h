// The answer to one question of the questionnaire, keyed by the question's name.
// Old profiles hold their one choice in str_Option_Name; the list has replaced it.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_MoreInfo_Save(FIELD, LIST)                                                                      \
    FIELD(std::string, str_Question_Name)                                                                              \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::vector<std::string>, lststr_Option_Name)                                                                \
    FIELD(std::string, str_Option_Name)

struct Info_MoreInfo_Save {
    SETTEE_RECORD(Info_MoreInfo_Save)
};

} // namespace settee
