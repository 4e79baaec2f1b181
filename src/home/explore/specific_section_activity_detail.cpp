/*
 * Fills a topic tile from the section's save and opens its list on a click. Build and refresh both
 * let Master_Section bring the ids in the save up to date and then turn them into showable
 * records. A click passes on the list as the latest of these left it.
 */
#include "home/explore/specific_section_activity_detail.h"

#include "home/explore/master_explore_detail.h"
#include "home/section/master_section.h"
#include "records/info_section_save.h"
#include "stores/database_gamesprite.h"

namespace settee {

void Specific_Section_Activity_Detail::Try_Enable_Section_Specific() {
    Master_Section_->Update_List_At_Build(Info_Section_, *Info_Section_Save_);
    // This reads the ids that the call above may just have replaced, so the two must keep their
    // order.
    _lst_Info_Activity = Master_Section_->Get_List_Showable(Master_Section_->Get_List_Info_Activity_WithCalendar(
        Info_Section_Save_->lstint_Last_Known_ActivityID, Info_Section_));
}

// The calendar has no say here until the next build.
void Specific_Section_Activity_Detail::Try_Populate_Section_ViaRefresh() {
    Master_Section_->Update_List_At_Refresh(Info_Section_, Info_Section_Save_);
    _lst_Info_Activity = Master_Section_->Get_List_Showable(
        Master_Section_->Convert_ActivityID_To_Info_Activity(Info_Section_Save_->lstint_Last_Known_ActivityID));
}

void Specific_Section_Activity_Detail::Update_Visual_Specific() {
    Image_Section_.Set_Sprite(Database_GameSprite_->Get_Sprite_ViaName(Info_Section_->str_Sprite_Name));
    _id.Set(Info_Section_->int_ID);
}

void Specific_Section_Activity_Detail::Try_Canvas_Click(std::string_view command) {
    // The interaction check stands first, so it runs even for a command that this tile then
    // ignores.
    if (Try_Begin_Interaction(command) && command == "Open_Section_Activity") {
        Master_Explore_Detail_->Try_Open_Explore_Detail(Shared_As<Specific_Section>(), _lst_Info_Activity);
    }
}

} // namespace settee
