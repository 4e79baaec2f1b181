#include "play/daily/specific_activity_daily.h"

#include "analytics/master_mixpanel.h"
#include "engage/names/master_portfolio.h"
#include "engine/text.h"
#include "frame/clock/master_timer.h"
#include "frame/texts/master_loc.h"
#include "home/activity/master_activity.h"
#include "home/id_list.h"
#include "home/section/specific_section.h"
#include "play/daily/daily_progress.h"
#include "play/daily/daily_texts.h"
#include "play/daily/master_daily_play.h"
#include "stores/database_daily.h"
#include "stores/database_refresh_calendar.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Specific_Activity_Daily::Enable_Initiate_Specific() {
    Set_Is_Legit_Initiate_Specific(Get_Is_Type_Activity("Daily"));
}

void Specific_Activity_Daily::Enable_Initiate_Trailing_Specific() {
    Set_Is_Legit_Initiate_Trailing_Specific(Is_Present(Info_Daily_));
}

// An item without a refresh rate picks a new question on each call. One with a rate keeps its pick
// for as long as that is usable, and moves on early only when there is nothing to show.
void Specific_Activity_Daily::Try_Populate_Activity_Default() {
    if (Info_Activity_->str_RefreshRate_Name.empty()) {
        Try_Populate_Activity_Refresh();
        return;
    }
    Info_Daily_ = Get_Daily_To_Show();
    if (!Info_Daily_) {
        Try_RefreshRate_Next();
    }
}

// Once every question is used, none is bound, and the item stays hidden until new ones are added.
void Specific_Activity_Daily::Try_Populate_Activity_Refresh() {
    Info_Activity_Save_->str_Last_Known_Date_Start = Master_Timer_->Get_Now_withTime(false);
    // The outgoing question is used up even if it was never opened, and this has to happen before
    // its id is overwritten. With 3 and 5 used and 8 picked, the list becomes 3, 5, 8. An id of 0,
    // or one already used, leaves the list unchanged.
    Try_Use_Picked_Daily(*Info_Activity_Save_);
    Info_Activity_Save_->int_Last_Known_Applicable_ID = Master_Activity_->Get_DailyID_ViaActivity(Info_Activity_);
    Database_Profile_->Try_Save_File();

    // Get_Daily_To_Show reads the new id from the save, so the binding follows the pick, and the
    // two calls after it depend on the binding.
    Info_Daily_ = Get_Daily_To_Show();
    Enable_Initiate_Trailing_Specific();
    Update_Visual();
}

Shared<Info_Daily> Specific_Activity_Daily::Get_Daily_To_Show() const {
    auto picked = Database_Daily_->Get_Info_ViaID(Info_Activity_Save_->int_Last_Known_Applicable_ID);
    if (!Is_Usable(picked)) {
        return nullptr;
    }
    for (const auto& entry : Database_Refresh_Calendar_->Get_List_Info()) {
        const bool applies =
            entry->bln_Is_Enabled && engine::Same_Name(entry->str_Type, "Activity") &&
            Has_ID(entry->lstint_Activity_ID, Info_Activity_->int_ID) &&
            Master_Timer_->Get_Is_Now_Within_StartDate_EndDate(entry->str_Date_Start, entry->str_Date_End);
        // An entry that does not apply yields null here, so the loop relies on Is_Usable being
        // false for null.
        if (auto stand_in = applies ? Database_Daily_->Get_Info_ViaID(entry->int_Daily_ID) : nullptr;
            Is_Usable(stand_in)) {
            return stand_in;
        }
    }
    return picked;
}

void Specific_Activity_Daily::Try_RefreshRate_Next_Record_Specific() {
    if (!Info_Daily_ || !Master_Activity::Get_Is_Activity_Daily(Info_Activity_->int_ID)) {
        return;
    }
    // The bound question is counted as the one after those used: with 4 used, its order is 5.
    const int order = static_cast<int>(Info_Activity_Save_->lstint_Completed_Applicable_ID.size()) + 1;
    Master_Mixpanel_->Record_Event_Daily_Refresh({.Activity_Name = Info_Activity_->str_Mixpanel_Name,
                                                  .Question_ID = Info_Daily_->int_ID,
                                                  .Question_Order = order,
                                                  .Task_Type = Info_Daily_->str_Type});
    Master_Mixpanel_->Set_User_Daily_Cycle_Count(static_cast<float>(order));
}

void Specific_Activity_Daily::Update_Visual() {
    Set_Active(Info_Daily_ != nullptr);
    if (Specific_Section_) {
        Specific_Section_->Update_Visual();
    }
    Try_Refresh_Description();
}

void Specific_Activity_Daily::Try_Refresh_Description() {
    // Without a daily the old texts stay in place, unseen because Update_Visual deactivates the
    // item.
    if (Info_Daily_) {
        _tmp_Title.Set_Text(Get_Daily_Title(*Info_Daily_, *Master_Loc_));
        _tmp_Description.Set_Text(Get_Daily_Text(*Info_Daily_, *Master_Loc_, *Master_Portfolio_));
        Try_Update_Is_Complete_Daily();
    }
}

void Specific_Activity_Daily::Try_Update_Is_Complete_Daily() {
    _is_done.Set(Info_Activity_Save_ && Is_Picked_Daily_Used(*Info_Activity_Save_));
}

void Specific_Activity_Daily::Try_Canvas_Click(std::string_view command) {
    // Try_Begin_Interaction stands first, so it is called for each command, including those that
    // this item does not handle.
    if (Try_Begin_Interaction() && command == "Activity_Daily_Interact") {
        Master_Daily_Play_->Try_Daily_Play_ViaDaily(this, Info_Daily_);
    }
}

} // namespace settee
