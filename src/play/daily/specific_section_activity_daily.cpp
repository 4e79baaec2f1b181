/*
 * Names the section after the question that its daily card shows, and passes two requests on to
 * the cards it holds. One asks every card to check its daily completion; the other asks only the
 * daily cards to refresh.
 */
#include "play/daily/specific_section_activity_daily.h"

#include "frame/texts/master_loc.h"
#include "home/activity/master_activity.h"
#include "home/activity/specific_activity.h"
#include "play/daily/daily_texts.h"
#include "records/info_daily.h"

namespace settee {

void Specific_Section_Activity_Daily::Enable_Initiate_Specific() {
    _bln_Is_Legit_Initiate_Specific = Get_Is_Type_Section("Activity_Daily");
}

// Only daily items hold a question. Without one, the section keeps its own name.
void Specific_Section_Activity_Daily::Update_Visual_Specific() {
    // The first card that has a question, is legit and is enabled gives the name, and later ones
    // are not looked at.
    for (const auto& item : Get_List_Specific_Activity()) {
        const auto daily = item->Get_Info_Daily();
        if (Is_Usable(daily) && item->Get_Is_Activity_Legit() && item->Get_Info()->bln_Is_Enabled) {
            _tmp_Name.Set_Text(Get_Daily_Title(*daily, *Master_Loc_));
            return;
        }
    }
}

void Specific_Section_Activity_Daily::Try_OfActivity_Update_Is_Complete_Daily() {
    for (const auto& item : Get_List_Specific_Activity()) {
        item->Try_Update_Is_Complete_Daily();
    }
}

void Specific_Section_Activity_Daily::Dev_Force_Refresh_Activity_Daily() {
    for (const auto& item : Get_List_Specific_Activity()) {
        if (Master_Activity::Get_Is_Activity_Daily(item->Get_Info()->int_ID)) {
            item->Try_RefreshRate_Next();
        }
    }
}

} // namespace settee
