/*
 * Shows one browse tile and opens the detail screen with the activities of its type.
 * Enable_Initiate gathers and sorts the list once, and each accepted tap passes that list on with
 * the section and the browse record.
 */
#include "home/explore/specific_browse.h"

#include "frame/screens/master_canvas.h"
#include "frame/screens/master_color.h"
#include "home/explore/master_explore_detail.h"
#include "records/info_browse.h"
#include "stores/database_activity.h"
#include "stores/database_gamesprite.h"

namespace settee {

void Specific_Browse::Enable_Initiate(Shared<Info_Browse> info, std::shared_ptr<Specific_Section> section) {
    Info_Browse_ = std::move(info);
    Specific_Section_ = std::move(section);
    // Returns before the list is filled, so a tap on a tile that was never set up passes an empty
    // list, which the detail screen ignores.
    if (!Is_Usable(Info_Browse_) || !Specific_Section_) {
        return;
    }
    // Taken at set-up and not at the tap, so the tile keeps this selection until it is initiated
    // again.
    _lst_Info_Activity =
        Database_Activity_->Get_List_Info_Active_ViaTypeName(Info_Browse_->str_Activity_Mixpanel_Type_Name);
    // Sorted in place here because the detail screen builds its items in the order of the list.
    Database_Activity::Sort_Info_ViaPriority(_lst_Info_Activity);
    _tmp_Title.Enable_Initiate(Info_Browse_->str_Title_Loc);
    Image_Illustration_.Set_Sprite(
        Database_GameSprite_->Get_Sprite_ViaName(Info_Browse_->str_Illustration_Sprite_Name));
    Image_Background_.Set_Color(Master_Color_->Get_Color_ViaHex(Info_Browse_->str_Color_Hex_Background));
}

void Specific_Browse::Try_Canvas_Click(std::string_view command) {
    if (!Master_Canvas_->Get_Is_Blocked() && command == "Open_Section_Activity") {
        // The browse record goes along so that the header can show this tile's title and picture
        // in place of the section's.
        Master_Explore_Detail_->Try_Open_Explore_Detail(Specific_Section_, _lst_Info_Activity, Info_Browse_);
    }
}

} // namespace settee
