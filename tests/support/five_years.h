// Five years of a couple who open the app every day, written straight into a profile in a moment:
// the question of the day every day, a pack every other day, the check-in every Sunday and a quiz
// every fourth week. No day is missed, so the streak is one unbroken run.
#pragma once

#include "records/info_profile.h"

#include <string>

namespace fake {

struct Years_Of_Use {
    // The last day of use, "YYYY-MM-DD". The days run up to it, so a start on the next day keeps the streak.
    std::string last_day = "2025-03-04";
    int days = 5 * 365;
};

// What the app would save after such years, from its first start on the first day to its last
// launch on the last: a profile past the welcome flow, and all the history that the use left.
[[nodiscard]] settee::List<settee::Info_Profile> Profile_After(const Years_Of_Use& use = {});

} // namespace fake
