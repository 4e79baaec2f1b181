// What can be said of one run of logged days. Its dates are date texts, oldest first and one to a day.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace settee::streak {

using Run = std::span<const std::string>;

inline constexpr int days_in_week = 7;

// True on the run's last day and on the day after, whatever the time; always for an empty run.
[[nodiscard]] bool Continues(Run run, std::string_view date);
// Which days belong to the run, from Sunday to the run's last day. Sunday comes first.
[[nodiscard]] std::array<bool, days_in_week> Days_Of_Last_Week(Run run);

[[nodiscard]] bool Is_Whole_Weeks(Run run);
// The key of the text that announces the run's length, which is its {0}.
[[nodiscard]] std::string_view Headline_Key(Run run);

} // namespace settee::streak
