// How achievements, statistics and the weekly goal write their numbers.
#pragma once

#include <string>

#include <string_view>

namespace settee {

inline constexpr float seconds_per_minute = 60;
inline constexpr float seconds_per_hour = 3600;

// A duration in minutes or hours, rounded up to a tenth, so that any time spent shows.
[[nodiscard]] float Round_Up_To_Tenths(float seconds, float seconds_per_unit);

// "12" or "2.5", with the decimal separator of the language shown (Master_Loc::Get_Decimal_Separator).
[[nodiscard]] std::string Amount_Text(float amount, std::string_view decimal_separator);
// The same, but a whole number keeps one decimal: "12.0".
[[nodiscard]] std::string Tenths_Text(float amount, std::string_view decimal_separator);

} // namespace settee
