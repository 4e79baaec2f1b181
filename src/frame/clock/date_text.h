// The one form in which dates are kept, "yyyy-MM-dd HH:mm:ss", and the looser forms that are read.
// Dates are wall-clock readings without a zone, so daylight saving never enters the arithmetic.
#pragma once

#include "platform/clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace settee {

using Date_Time = platform::Local_Time;

// Also reads a date alone, an hour of one digit, a time without seconds, and "AM" or "PM" after it.
[[nodiscard]] std::optional<Date_Time> Read_Date(std::string_view text);
// Fractions of a second are dropped.
[[nodiscard]] std::string Write_Date(Date_Time time);

// Nothing when the result lies outside the years 1 to 9999, which a date text cannot hold.
[[nodiscard]] std::optional<Date_Time> Shift_Date(Date_Time time, double by_seconds);

} // namespace settee
