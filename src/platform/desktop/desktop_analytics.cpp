#include "platform/desktop/desktop_analytics.h"

namespace platform::desktop {
namespace {

// The most that a kill can lose, and the least time between two unasked writes of a file.
constexpr std::chrono::milliseconds tick_time{500};

} // namespace

Desktop_Analytics::Desktop_Analytics(std::string url, Files& files, Http& http, Log& log)
    : _files(files), _client(std::move(url), _files, http, log) {
    _ticks.callOnTimeout([this] { _client.Tick(); });
    _ticks.start(tick_time);
}

} // namespace platform::desktop
