/*
 * Rebuilds the row of tiles from the enabled browse records whose group id is the section's id,
 * and keeps the tiles that have activities.
 */
#include "home/explore/specific_section_browse.h"

#include "home/explore/specific_browse.h"
#include "stores/database_browse.h"
#include "stores/database_template.h"

namespace settee {

void Specific_Section_Browse::Try_Enable_Section_Specific() {
    // Clearing comes before the check, so a section without a record ends with no tiles and its
    // count of 0 makes it not legit.
    Transform_Browse_Holder_.Clear();
    if (!Is_Present(Info_Section_)) {
        return;
    }
    for (const auto& info : Database_Browse_->Get_List_Info_IsEnabled_ViaGroupID(Info_Section_->int_ID)) {
        if (const auto tile = Transform_Browse_Holder_.Instantiate<Specific_Browse>(
                Database_Template_->Get_Template("template_Browse"))) {
            tile->Enable_Initiate(info, Shared_As<Specific_Section>());
            if (!tile->Get_Is_Browse_Legit()) {
                tile->Destroy();
            }
        }
    }
}

} // namespace settee
