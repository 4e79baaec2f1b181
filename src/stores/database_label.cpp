/*
 * Looks up a label's look by its exact name, case included.
 */
#include "stores/database_label.h"

namespace settee {

Shared<Info_Label> Database_Label::Get_Info_ViaName(std::string_view name) const {
    return Find([name](const Info_Label& info) { return info.str_Name == name; });
}

} // namespace settee
