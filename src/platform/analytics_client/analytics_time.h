// The clocks of the analytics client. The app's own clock will not do: it is zoneless, and it jumps
// when summer time begins or the user sets it.
#pragma once

#include <chrono>
#include <functional>

namespace platform {

struct Analytics_Time {
    using Instant = std::chrono::steady_clock::time_point;

    // For durations and for waiting.
    std::function<Instant()> steady = [] { return std::chrono::steady_clock::now(); };
    // For saying when something happened.
    std::function<std::chrono::system_clock::time_point()> utc = [] { return std::chrono::system_clock::now(); };
};

} // namespace platform
