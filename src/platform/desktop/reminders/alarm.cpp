#include "platform/desktop/reminders/alarm.h"

#include "platform/desktop/posix/system.h"

#include <sys/inotify.h>
#include <sys/timerfd.h>

#include <array>
#include <ctime>
#include <stdexcept>

namespace platform::desktop {
namespace {

using namespace std::chrono;

// Summer time and a new time zone move the wall clock without a word from the kernel.
constexpr minutes longest_sleep{1};

} // namespace

Alarm::Alarm(const std::filesystem::path& file)
    : _file_name(file.filename()), _timer(::timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC)),
      _changes(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    if (!_timer.Is_Open()) {
        throw std::runtime_error("cannot make a timer");
    }
    // A save ends in a rename. Should the system be out of watches, it is noticed within the longest sleep.
    ::inotify_add_watch(_changes.Get(), file.parent_path().c_str(), IN_MOVED_TO);
}

void Alarm::Sleep(std::optional<Local_Time> until, pollfd bus) {
    Arm(until);
    std::array<pollfd, 3> sources{{bus, {_timer.Get(), POLLIN}, {_changes.Get(), POLLIN}}};
    while (::poll(sources.data(), sources.size(), -1) > 0 && !sources[0].revents && !sources[1].revents &&
           !Take_Was_Saved()) {
    }
    ::tzset();
}

// An absolute time on the real-time clock also passes while the machine is suspended.
void Alarm::Arm(std::optional<Local_Time> until) {
    const Local_Time now = System_Clock().Now();
    const Local_Time latest = now + longest_sleep;
    const auto deadline = (system_clock::now() + (std::min(until.value_or(latest), latest) - now)).time_since_epoch();
    const itimerspec setting{.it_value = {floor<seconds>(deadline).count(), nanoseconds(deadline % 1s).count()}};
    if (::timerfd_settime(_timer.Get(), TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &setting, nullptr) != 0) {
        // Some sandboxes do not report a clock that is set.
        ::timerfd_settime(_timer.Get(), TFD_TIMER_ABSTIME, &setting, nullptr);
    }
}

bool Alarm::Take_Was_Saved() {
    alignas(inotify_event) std::array<char, 4096> events{};
    const ssize_t size = ::read(_changes.Get(), events.data(), events.size());
    bool was_saved = false;
    for (ssize_t offset = 0; offset < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events.data() + offset);
        was_saved = was_saved || event->len == 0 || _file_name == event->name;
        offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    return was_saved;
}

} // namespace platform::desktop
