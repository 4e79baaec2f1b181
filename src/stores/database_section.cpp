/*
 * Finds one section by its analytics name, or all sections of a tab by canvas name.
 */
#include "stores/database_section.h"

#include "engine/text.h"

namespace settee {

Shared<Info_Section> Database_Section::Get_Info_ViaName(std::string_view name) const {
    return Find([name](const Info_Section& info) { return engine::Same_Name(info.str_Mixpanel_Name, name); });
}

List<Info_Section> Database_Section::Get_List_Info_ViaCanvasName(std::string_view canvas_name) const {
    // Same_Lowered does not trim, so a stray space in a record's canvas name keeps it out.
    return Select(
        [canvas_name](const Info_Section& info) { return engine::Same_Lowered(info.str_Name_Canvas, canvas_name); });
}

} // namespace settee
