// One record of any kind in the developer panel's viewer: its id, and a line for each field.
// It shows the values that the record had when it was listed.
#pragma once

#include "devpanel/rows/dev_row.h"
#include "records/fields.h"

namespace settee {

class Specific_Data_Actual final : public Dev_Row {
public:
    Specific_Data_Actual(Record_Ref record, std::string_view decimal_separator);

private:
    void On_Extend() override;

    std::span<const Field> _fields;
    // One for each field, until the lines are made.
    std::vector<std::string> _values;
};

} // namespace settee
