#include "play/score/score_play_button.h"

#include "analytics/master_mixpanel.h"
#include "devpanel/master_dev.h"
#include "frame/clock/master_timer.h"
#include "frame/texts/master_loc.h"
#include "play/score/master_score.h"
#include "records/info_score.h"
#include "records/info_score_save.h"
#include "stores/database_threshold.h"

namespace settee {

bool Score_Play_Button::Get_Is_Score_Available() {
    const auto history = Master_Score_->Get_List_Score_Save_Applicable();
    // An unreadable date would stand for one in the next century, and block check-ins for good.
    if (history.empty() || !Master_Timer::Get_Is_Real_Date(history.back()->str_Date_Completed)) {
        return true;
    }
    const std::string start = Master_Timer::Try_Manipulate_NoTime(history.back()->str_Date_Completed);
    // Read here and not with the tab's thresholds, since the sections of earlier tabs ask before it is built.
    const float timeout = Database_Threshold_->Get_Value("Threshold_Score_Play_Timeout", flt_Score_Play_Timeout);
    _date_now = Master_Timer_->Get_Now();
    _date_end = Master_Timer::Try_Convert_Date_To_DateTime(Master_Timer::Try_Manipulate_Add_Seconds(start, timeout));
    return Get_Is_Wait_Over();
}

bool Score_Play_Button::Get_Is_Wait_Over() const {
    return Master_Dev_->Get_Score_ByPass_Timeout() || !Master_Timer_->Get_Is_Now_Before_Date_viaDateTime(_date_end);
}

float Score_Play_Button::Get_Duration_Until_Available() const {
    return std::chrono::duration<float>(_date_end - _date_now).count();
}

void Score_Play_Button::Update_Visual() {
    const bool is_blocked = !Get_Is_Score_Available();
    _obj_Button_Blocker.Set_Active(is_blocked);
    _obj_Timeout_Reminder.Set_Active(is_blocked);
    if (is_blocked) {
        const float days = Master_Timer::Try_Convert_Seconds_To_Days_RoundUp(Get_Duration_Until_Available(), true);
        // The last day has words of its own, as a count of one reads wrong in some languages.
        const auto key = days == 1 ? "Home_Score_Timeout_Description_Day"_loc : "Home_Score_Timeout_Description"_loc;
        _obj_Timeout_Reminder.Set_Text(Master_Loc_->Format(key, {engine::Number(days)}));
    }
}

void Score_Play_Button::Try_Unblock() {
    if (_obj_Button_Blocker.Is_Active() && Get_Is_Wait_Over()) {
        Update_Visual();
    }
}

void Score_Play_Button::Record_Blocked() {
    const auto score = Master_Score_->Get_Info_Score_Applicable();
    Master_Mixpanel_->Record_Event_Score_Play_Blocked(
        {score ? score->str_Mixpanel_Name : "NA", Master_Score_->Get_Score_Order_ViaScoreID(score ? score->int_ID : 0)},
        Get_Duration_Until_Available());
}

} // namespace settee
