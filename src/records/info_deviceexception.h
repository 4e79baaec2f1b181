// A developer's device, as listed by the remote settings.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_DeviceException(FIELD, LIST)                                                                    \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_DeviceID)

struct Info_DeviceException {
    SETTEE_RECORD(Info_DeviceException)
};

} // namespace settee
