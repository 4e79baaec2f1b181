/*
 * Works out when a refresh period ends and how far away that end is. The owner makes a save for
 * the current period, gives it to Watch, and then polls the remaining time against the clock.
 */
#include "home/refresh_period.h"

#include "frame/clock/master_timer.h"
#include "records/info_refresh_rate.h"
#include "records/info_refresh_rate_save.h"

namespace settee {

Shared<Info_Refresh_Rate_Save> Refresh_Period::Make_Current_Save(int id, const Shared<Info_Refresh_Rate>& rate) const {
    std::string start = Master_Timer_->Get_Start_Date_viaRefreshRate(rate);
    // A start that is an error date gives no save, so such a date is never stored.
    if (Master_Timer::Get_Is_Error_Date(start)) {
        return nullptr;
    }
    return Make<Info_Refresh_Rate_Save>(
        {.int_ID = id, .str_Last_Known_Date_Start = std::move(start), .flt_Last_Known_Duration = rate->flt_Duration});
}

void Refresh_Period::Watch(const Info_Refresh_Rate_Save& save, const Info_Refresh_Rate& rate) {
    DateTime_RefreshRate_End_ = Master_Timer::Try_Convert_Date_To_DateTime(
        Master_Timer::Try_Manipulate_Add_Seconds(save.str_Last_Known_Date_Start, rate.flt_Duration));
}

double Refresh_Period::Get_Remaining() const {
    // The end may be dereferenced only while a period runs.
    return Get_Is_Running()
               ? std::chrono::duration<double>(*DateTime_RefreshRate_End_ - Master_Timer_->Get_Now_Exact()).count()
               : 0;
}

bool Refresh_Period::Get_Is_Over() const {
    // A stopped period reports 0 left, which a grace of 0 would take for over; hence the first
    // test. With a grace of 5, -3 is not over yet and -5 is.
    return Get_Is_Running() && Get_Remaining() <= -_flt_Duration_RefreshRate_Delay;
}

} // namespace settee
