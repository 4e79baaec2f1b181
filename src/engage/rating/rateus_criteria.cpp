/*
 * Decides whether the rating prompt may open, from two groups of checks that must both pass. The
 * trigger looks at the latest pack, its sentiment and duration; the condition looks at the
 * profile, its day counter, its rated flag and the window left by "Later". Developer switches can
 * skip single checks, a whole group or everything. Thresholds have to be read before the checks
 * for values from the database to count.
 */
#include "engage/rating/rateus_criteria.h"

#include "devpanel/master_dev.h"
#include "engine/text.h"
#include "frame/clock/master_timer.h"
#include "stores/database_threshold.h"
#include "stores/profile/database_profile.h"

namespace settee {

void RateUs_Criteria::Read_Thresholds() {
    const auto read = [this](std::string_view name, float& value) {
        // The present value goes in as the fallback.
        value = Database_Threshold_->Get_Value(name, value);
    };
    read("Duration_RateUs_Later", _flt_Duration_RateUs_Later);
    read("Threshold_RateUs_Condition_Day_Counter", _flt_Threshold_RateUs_Condition_Day_Counter);
    read("Threshold_RateUs_Condition_Pack_Duration", _flt_Threshold_RateUs_Condition_Pack_Duration);
}

// With the duration back at 0, a pack that was already weighed cannot meet a threshold above 0
// again.
void RateUs_Criteria::Reset_Triggers() {
    _str_Pack_Rating_Sentiment_Latest.clear();
    _flt_Pack_Duration_Latest = 0;
}

bool RateUs_Criteria::Get_Passed_Criteria() const {
    return Master_Dev_->Get_RateUs_ByPassAll() || (Get_Passed_Trigger() && Get_Passed_Condition());
}

bool RateUs_Criteria::Get_Passed_Trigger() const {
    const auto& dev = *Master_Dev_;
    if (dev.Get_RateUs_Trigger_ByPass()) {
        return true;
    }
    return (dev.Get_RateUs_ByPass_Condition_PackSentiment() || Was_Pack_Liked()) &&
           (dev.Get_RateUs_ByPass_Condition_PackDuration() || Was_Pack_Long_Enough());
}

bool RateUs_Criteria::Get_Passed_Condition() const {
    const auto& dev = *Master_Dev_;
    if (dev.Get_RateUs_Condition_ByPass()) {
        return true;
    }
    // The waiting window is checked last because that check can write to the profile: an expired
    // window is removed only once the other conditions have passed.
    return (dev.Get_RateUs_ByPass_Condition_DayCounter() || Has_Enough_Days()) &&
           (dev.Get_RateUs_ByPass_Condition_AlreadyRated() || !Has_Rated()) && Get_Passed_Rate_Later();
}

bool RateUs_Criteria::Was_Pack_Liked() const {
    return engine::Same_Name(_str_Pack_Rating_Sentiment_Latest, str_RateUs_Trigger_Sentiment_Liked);
}

bool RateUs_Criteria::Was_Pack_Long_Enough() const {
    // Reaching the threshold is enough here, as it is for the days: 3 counted days pass a
    // threshold of 3.
    return _flt_Pack_Duration_Latest >= _flt_Threshold_RateUs_Condition_Pack_Duration;
}

bool RateUs_Criteria::Has_Enough_Days() const {
    return Database_Profile_->Get_Logged_Date_Counter() >= _flt_Threshold_RateUs_Condition_Day_Counter;
}

bool RateUs_Criteria::Has_Rated() const {
    // The flag is set when "Rate" is tapped, so it does not prove that a rating was left.
    return Database_Profile_->Get_Has_RateUs_Occured();
}

bool RateUs_Criteria::Get_Passed_Rate_Later() const {
    const auto end = Get_Rate_Later_End();
    // No window means nothing to wait for. The developer switch passes too, but leaves a stored
    // window in place.
    if (end.empty() || Master_Dev_->Get_RateUs_ByPass_Condition_RateLater()) {
        return true;
    }
    // For a stored start of 10:00:00 and a duration of 3600, the end is 11:00:00. At 10:59:00
    // there are 60 seconds left and the check fails; at 11:00:00 the rest is 0, so the window is
    // removed and the check passes.
    if (Master_Timer::Get_Duration_Between_FromDate_ToDate(Master_Timer_->Get_Now_withTime(true), end) > 0) {
        return false;
    }
    Database_Profile_->Set_Refresh_Rate_Save_RateUs(nullptr);
    return true;
}

// Uses the duration stored with the window, not the present threshold, so a changed threshold
// leaves a running window alone. Empty when no window is stored.
std::string RateUs_Criteria::Get_Rate_Later_End() const {
    const auto window = Database_Profile_->Get_Refresh_Rate_Save_RateUs();
    if (!Is_Present(window)) {
        return {};
    }
    return Master_Timer::Try_Manipulate_Add_Seconds(window->str_Last_Known_Date_Start, window->flt_Last_Known_Duration);
}

void RateUs_Criteria::Start_Rate_Later_Window() {
    Database_Profile_->Set_Refresh_Rate_Save_RateUs(
        Make<Info_Refresh_Rate_Save>({.int_ID = 1,
                                      .str_Last_Known_Date_Start = Master_Timer_->Get_Now_withTime(false),
                                      .flt_Last_Known_Duration = _flt_Duration_RateUs_Later}));
}

float RateUs_Criteria::Dev_Get_Actual_Condition_DayCounter() const {
    return Database_Profile_->Get_Logged_Date_Counter();
}

// Gives the current time as Get_Passed_Rate_Later reads it, to be held against Get_Rate_Later_End.
std::string RateUs_Criteria::Dev_Get_Actual_Condition_RateLater() const {
    return Master_Timer_->Get_Now_withTime(true);
}

} // namespace settee
