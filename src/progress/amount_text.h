// How achievements, statistics and the weekly goal write their numbers.
#pragma once

#include <string>
#include <string_view>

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

// The keys of a text that counts in a unit, one for each form that a language gives the unit's name after the
// number: exactly one, another whole number, and a number with a fraction, which some languages count as a
// part of one ("1,5 godziny").
struct Counted_Keys {
    std::string_view one;
    std::string_view whole;
    std::string_view part;
};
[[nodiscard]] std::string_view Counted_Key(const Counted_Keys& keys, float amount);

} // namespace settee
