/*
 * Fills a section with one item per activity and works out whether any of them is worth showing.
 * Both ways of populating first let Master_Section_ bring the saved record up to date, then
 * rebuild the items from the activity ids in it. The items live in the holder, and the later
 * passes read them back from there. The weekly kind adds a saved refresh counter and reports it.
 */
#include "home/section/specific_section_activity.h"

#include "analytics/master_mixpanel.h"
#include "home/activity/master_activity.h"
#include "home/activity/specific_activity.h"
#include "home/id_list.h"
#include "home/section/master_section.h"
#include "records/info_section_save.h"
#include "stores/profile/database_profile.h"

namespace settee {

std::vector<std::shared_ptr<Specific_Activity>> Specific_Section_Activity::Get_List_Specific_Activity() const {
    return Transform_Activity_Holder_.Get_Items<Specific_Activity>();
}

void Specific_Section_Activity::Try_Populate_Section_Default() {
    // Generate_Activities reads the ids in the save record, so the update that receives this
    // record has to run first.
    Master_Section_->Update_List_At_Build(Info_Section_, *Info_Section_Save_);
    Generate_Activities();
}

void Specific_Section_Activity::Try_Populate_Section_ViaRefresh() {
    Master_Section_->Update_List_At_Refresh(Info_Section_, Info_Section_Save_);
    Generate_Activities();
}

Specific_ScrollRect_Snap_Misc::Describe Specific_Section_Activity::Make_Describer() const {
    // The carousel member is built with this function while the section is still under
    // construction. The lambda only keeps the pointer, and reads the names when it is called. The
    // cast is unchecked, so each component passed in must be a Specific_Activity.
    return [this](engine::Component& item) {
        return Specific_ScrollRect_Snap_Misc::Focus{
            Get_Section_Name(), static_cast<Specific_Activity&>(item).Get_Info()->str_Mixpanel_Name};
    };
}

void Specific_Section_Activity::Generate_Activities() {
    const auto activities = Master_Section_->Get_List_Info_Activity_WithCalendar(
        Info_Section_Save_->lstint_Last_Known_ActivityID, Info_Section_);
    Master_Activity_->Generate_Items(Transform_Activity_Holder_, Master_Section_->Get_List_Showable(activities),
                                     Shared_As<Specific_Section>());
}

void Specific_Section_Activity::Set_Is_Legit_Content_Specific() {
    // Starts from false, so a section without items ends up with no legitimate content. Results
    // false, true, false leave the flag true and only the second item active.
    _bln_Is_Legit_Content_Specific = false;
    for (const auto& item : Get_List_Specific_Activity()) {
        const bool is_legit = item->Get_Is_Activity_Legit();
        item->Set_Active(is_legit);
        _bln_Is_Legit_Content_Specific |= is_legit;
    }
}

void Specific_Section_Activity::Try_OfActivity_Update_Description() {
    for (const auto& item : Get_List_Specific_Activity()) {
        item->Try_Refresh_Description();
    }
}

void Specific_Section_Activity::Dev_Force_Refresh_Activity() {
    for (const auto& item : Get_List_Specific_Activity()) {
        item->Try_RefreshRate_Next();
    }
}

void Specific_Section_Activity_Weekly::Enable_Initiate_Specific() {
    _bln_Is_Legit_Initiate_Specific = Get_Is_Type_Section("Activity_Weekly");
}

void Specific_Section_Activity_Weekly::Try_Record_Event_Section_Refresh_Specific() {
    // Without a section record nothing is counted, saved or reported.
    if (!Is_Present(Info_Section_)) {
        return;
    }
    std::vector<int> shown;
    for (const auto& item : Get_List_Specific_Activity()) {
        if (item->Get_Is_Activity_Legit()) {
            Add_Once(shown, item->Get_Info()->int_ID);
        }
    }
    // Raised before the save, so the file holds the same number that is reported: a counter of 4
    // is stored and sent as 5.
    const int weeks = ++Info_Section_Save_->int_Refresh_Counter;
    Database_Profile_->Try_Save_File();
    Master_Mixpanel_->Record_Event_Section_Refresh(Info_Section_->str_Mixpanel_Name, shown);
    Master_Mixpanel_->Set_User_Weekly_Cycle_Count(static_cast<float>(weeks));
}

void Specific_Section_Activity_Weekly::Dev_Force_Refresh_Section_Weekly() {
    if (Get_Is_Section_Legit()) {
        Try_Populate_Section_ViaRefresh();
    }
}

} // namespace settee
