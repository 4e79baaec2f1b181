// Sleeps until a reading of the wall clock, or until there is a reason to look again: the clock was
// set, the schedule was saved, or the bus has something to say.
#pragma once

#include "platform/clock.h"
#include "platform/desktop/posix/descriptor.h"

#include <poll.h>

#include <optional>

namespace platform::desktop {

class Alarm {
public:
    // Every save of the file from now on ends a sleep, even one that begins later.
    explicit Alarm(const std::filesystem::path& file);

    // It may return early, so the caller looks at the clock again.
    void Sleep(std::optional<Local_Time> until, pollfd bus);

private:
    void Arm(std::optional<Local_Time> until);
    [[nodiscard]] bool Take_Was_Saved();

    std::string _file_name;
    Descriptor _timer;
    Descriptor _changes;
};

} // namespace platform::desktop
