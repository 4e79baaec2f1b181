// How achievements, statistics and the weekly goal write their numbers.
#pragma once

#include <string>

namespace platform {
class Device;
}

namespace settee {

inline constexpr float seconds_per_minute = 60;
inline constexpr float seconds_per_hour = 3600;

// A duration in minutes or hours, rounded up to a tenth, so that any time spent shows.
[[nodiscard]] float Round_Up_To_Tenths(float seconds, float seconds_per_unit);

// "12" or "2.5", with the device's decimal separator.
[[nodiscard]] std::string Amount_Text(float amount, const platform::Device& device);
// The same, but a whole number keeps one decimal: "12.0".
[[nodiscard]] std::string Tenths_Text(float amount, const platform::Device& device);

} // namespace settee
