// The app versions of one tier, as listed by the remote settings.
#pragma once

#include "records/record.h"

namespace settee {

#define FIELDS_OF_Info_Remote_Value(FIELD, LIST) FIELD(std::vector<std::string>, lststr_Value)

struct Info_Remote_Value {
    SETTEE_RECORD(Info_Remote_Value)
};

} // namespace settee
