/*
 * Finds a section's first usable rule; unusable ones are passed over, so a later rule can apply.
 */
#include "stores/database_section_view.h"

namespace settee {

Shared<Info_Section_View> Database_Section_View::Get_Info_Active_ViaSectionID(int section_id) const {
    return Find(
        [section_id](const Info_Section_View& info) { return Is_Usable(&info) && info.int_Section_ID == section_id; });
}

} // namespace settee
