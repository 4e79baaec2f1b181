/*
 * Fills and opens the screen that lists the activities of one section, and closes it on command.
 * Opening sets the header, builds the items through Master_Activity, and keeps the names for
 * analytics in _shown. The close event sends those same names, so both events describe the same
 * visit.
 */
#include "home/explore/master_explore_detail.h"

#include "analytics/master_mixpanel.h"
#include "engine/text.h"
#include "frame/screens/master_canvas.h"
#include "home/activity/master_activity.h"
#include "home/section/specific_section.h"
#include "records/info_browse.h"
#include "stores/database_gamesprite.h"

namespace settee {

void Master_Explore_Detail::Try_Open_Explore_Detail(const std::shared_ptr<Specific_Section>& section,
                                                    const List<Info_Activity>& activities,
                                                    const Shared<Info_Browse>& browse) {
    // Checked before anything changes, so a refused call leaves the items and names of the last
    // visit as they were. The header call below dereferences the section's record and depends on
    // this.
    if (!section || !Is_Usable(section->Get_Info()) || activities.empty()) {
        return;
    }
    Update_Header(*section->Get_Info(), browse);
    Master_Activity_->Generate_Items(Transform_Activity_Holder_, activities, section);
    // Brings a reader who had scrolled down on the last visit back to the first item.
    ScrollRect_Holder_.Scroll_To_Top();

    // Browse_Type stays empty when the screen is opened without a browse record.
    _shown = {.Section_Name = section->Get_Section_Name(),
              .Screen_Name = section->Get_Screen_Name(),
              .Browse_Type = Is_Present(browse) ? browse->str_Mixpanel_Name : ""};
    Master_Mixpanel_->Record_Event_Explore_Detail_Open(_shown);
    // Started at opening, so that the close event can be timed from here.
    Master_Mixpanel_->Timer_Start_Event_Explore_Detail_Close();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName(str_Canvas_Name);
}

void Master_Explore_Detail::Update_Header(const Info_Section& section, const Shared<Info_Browse>& browse) {
    // Both must hold: a browse record given with a section of another type is ignored, and the
    // section's own name and picture are used.
    const bool is_browse = Is_Present(browse) && engine::Same_Name(section.str_Type_Section, "Browse");
    // A browse record without a title falls back to the section's name. The picture below has no
    // such fallback and uses the browse record's sprite name as it is.
    _tmp_Section_Name.Enable_Initiate(is_browse && !browse->str_Title_Loc.empty() ? browse->str_Title_Loc
                                                                                  : section.str_Name_Loc);
    Image_Section_.Set_Sprite(Database_GameSprite_->Get_Sprite_ViaName(is_browse ? browse->str_Illustration_Sprite_Name
                                                                                 : section.str_Sprite_Name));
}

void Master_Explore_Detail::Try_Canvas_Click(std::string_view command) {
    if (!Master_Canvas_->Get_Is_Blocked() && command == "Close") {
        // Uses what was stored at opening, so the event doesn't depend on the section still being
        // there.
        Master_Mixpanel_->Record_Event_Explore_Detail_Close(_shown);
        Master_Canvas_->Reset_Blocker();
        Try_Close_Canvas();
    }
}

void Master_Explore_Detail::Try_Close_Canvas() {
    Master_Canvas_->Canvas_Close_ViaName(str_Canvas_Name);
}

} // namespace settee
