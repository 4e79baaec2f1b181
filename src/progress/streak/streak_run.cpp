/*
 * Judges a run of date texts without keeping any state, so each answer depends on the arguments
 * alone. The functions read the run from its end, which holds only while the dates stand oldest
 * first. Headline_Key builds on Is_Whole_Weeks, so the text and that test cannot disagree about a
 * whole week.
 */
#include "progress/streak/streak_run.h"

#include "engine/text.h"
#include "frame/clock/master_timer.h"

namespace settee::streak {

// The date is checked before the run, so a date that is not real is refused even for an empty run.
// A blank last entry counts as nothing to continue from.
bool Continues(Run run, std::string_view date) {
    if (!Master_Timer::Get_Is_Real_Date(date)) {
        return false;
    }
    if (run.empty() || run.back().empty()) {
        return true;
    }
    // Both times are stripped first, so only calendar days count: the same day gives 0, the next
    // day exactly one day's length, and two days later is too much. An earlier date gives a
    // negative gap and is refused.
    const float gap = Master_Timer::Get_Duration_Between_FromDate_ToDate(
        Master_Timer::Try_Manipulate_NoTime(run.back()), Master_Timer::Try_Manipulate_NoTime(date));
    return gap >= 0 && gap <= Master_Timer::flt_Day_Duration_In_Seconds;
}

std::array<bool, days_in_week> Days_Of_Last_Week(Run run) {
    std::array<bool, days_in_week> days{};
    // Walks back from the newest day until Sunday is marked. A run of five days that ends on a
    // Wednesday marks 3, 2, 1 and 0, and stops before the Saturday.
    for (auto date = run.rbegin(); date != run.rend() && !days.front(); ++date) {
        const int weekday = Master_Timer::Try_Convert_Date_To_DayOfTheWeek(*date);
        // A weekday later than the last day's belongs to the week before, which matters when the
        // run holds no Sunday to stop at.
        if (weekday > Master_Timer::Try_Convert_Date_To_DayOfTheWeek(run.back())) {
            break;
        }
        days.at(static_cast<std::size_t>(weekday)) = true;
    }
    return days;
}

bool Is_Whole_Weeks(Run run) {
    // Zero divides by seven without a remainder, so the empty run has to be ruled out first. 14
    // days pass, 15 do not.
    return !run.empty() && run.size() % days_in_week == 0;
}

std::string_view Headline_Key(Run run) {
    if (run.empty()) {
        return "Streak_Current_0"_loc;
    }
    return Is_Whole_Weeks(run) ? "Streak_Current_Week"_loc : "Streak_Current_X"_loc;
}

} // namespace settee::streak
