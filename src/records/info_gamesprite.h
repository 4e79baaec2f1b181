// The name by which other records refer to a picture, and where that picture lies among the images.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_GameSprite(FIELD, LIST)                                                                         \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Name)                                                                                       \
    FIELD(std::string, str_Folder)                                                                                     \
    FIELD(std::string, str_FileName)

struct Info_GameSprite {
    SETTEE_RECORD(Info_GameSprite)
};

} // namespace settee
