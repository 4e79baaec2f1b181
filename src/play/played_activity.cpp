/*
 * Copies the record pointer and the names used in events out of a tapped tile.
 */
#include "play/played_activity.h"

#include "home/activity/specific_activity.h"
#include "home/section/master_section.h"
#include "records/info_activity.h"

namespace settee {

Played_Activity Played_Activity::From(const Specific_Activity* item, const Master_Section& sections) {
    // A missing item and an item without a record both end as null here, so the one check below
    // covers every later use of `info` and `item`.
    const Shared<Info_Activity> info = item ? item->Get_Info() : nullptr;
    if (!info) {
        return {};
    }
    return {.info = info,
            .pack = {.Pack_Name = info->str_Mixpanel_Name,
                     .Pack_Type = info->str_Mixpanel_Type_Name,
                     .Pack_Section_Name = item->Get_Section_Name(),
                     .Pack_Origin_Section_Name = sections.Get_SectionName_ViaActivityID(info->int_ID),
                     .Pack_Screen_Name = item->Get_Screen_Name()}};
}

} // namespace settee
