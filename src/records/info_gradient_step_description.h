// A label on an answer scale: a text key when the type is "Loc", a picture's name when it is "Image".
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_Gradient_Step_Description(FIELD, LIST)                                                          \
    FIELD(int, int_Step_Index)                                                                                         \
    FIELD(std::string, str_Type)                                                                                       \
    FIELD(std::string, str_Value)

struct Info_Gradient_Step_Description {
    SETTEE_RECORD(Info_Gradient_Step_Description)
};

} // namespace settee
