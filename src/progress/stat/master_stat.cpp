/*
 * Finds a figure by the name of its measurement and turns it into text for the device. Counts come
 * directly from the profile and the streak, while play time is added up in seconds from activity
 * saves and check-ins and becomes hours only at the end.
 */
#include "progress/stat/master_stat.h"

#include "engine/text.h"
#include "platform/platform.h"
#include "play/score/master_score.h"
#include "progress/amount_text.h"
#include "progress/streak/master_streak.h"
#include "stores/profile/database_profile.h"

#include <numeric>

namespace settee {

std::string Master_Stat::Get_Amount_AsStr(std::string_view measurement) const {
    // An amount below 0 is shown as 0.
    return Amount_Text(std::max(0.0f, Get_Amount(measurement)), Get_Platform().device);
}

float Master_Stat::Get_Amount(std::string_view measurement) const {
    if (engine::Same_Name(measurement, "Daily_Finish")) {
        return Database_Profile_->Get_Activity_Daily_Play_Count();
    }
    if (engine::Same_Name(measurement, "Pack_Finish")) {
        return Database_Profile_->Get_Activity_Pack_Finish_Count_NonUnique();
    }
    if (engine::Same_Name(measurement, "Streak_Longest")) {
        return Master_Streak_->Get_Streak_Longest();
    }
    return engine::Same_Name(measurement, "Daily_Pack_Score_Duration") ? Get_Amount_Daily_Pack_Score_Duration() : 0;
}

float Master_Stat::Get_Amount_Daily_Pack_Score_Duration() const {
    // The parts are added before rounding, since rounding each would inflate the sum: two parts of
    // 120 seconds make 0.1 hours together, but 0.2 if rounded apart.
    return Round_Up_To_Tenths(Get_Amount_Daily_Pack_Score_Duration_Daily_Pack() +
                                  Get_Amount_Daily_Pack_Score_Duration_Score(),
                              seconds_per_hour);
}

float Master_Stat::Get_Amount_Daily_Pack_Score_Duration_Daily_Pack() const {
    float seconds = 0;
    for (const auto& save : Database_Profile_->Get_List_Info_Activity_Save()) {
        if (save->int_ActivityID != 0) {
            const auto& durations = save->lstflt_Completed_Duration;
            // The running total is the seed, so it carries over from save to save, and as a float
            // it keeps fractions of a second.
            seconds = std::accumulate(durations.begin(), durations.end(), seconds);
        }
    }
    return seconds;
}

float Master_Stat::Get_Amount_Daily_Pack_Score_Duration_Score() const {
    float seconds = 0;
    for (const auto& check_in :
         Database_Profile_->Get_List_Score_Save_ViaScoreID(Master_Score_->Get_Score_ID_Applicable())) {
        seconds += check_in->flt_Completed_Duration;
    }
    return seconds;
}

} // namespace settee
