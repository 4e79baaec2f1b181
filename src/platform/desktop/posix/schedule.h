// All that the app and settee-reminders tell each other: the permission and the reminders to come.
#pragma once

#include "platform/notifications.h"

#include <vector>

namespace platform::desktop {

struct Schedule {
    bool permitted = false;
    // The file that the app was given with --settings, if any. A click starts it with the same.
    std::string settings_file;
    // Goes up whenever the app wants the reminders on screen taken away.
    unsigned withdrawals = 0;
    std::vector<Notification> reminders;

    [[nodiscard]] bool Has_Pending() const { return permitted && !reminders.empty(); }
    // Of those whose time has come, the newest of each kind.
    [[nodiscard]] std::vector<Notification> Get_Due(Local_Time now) const;
    [[nodiscard]] std::optional<Local_Time> Get_Next_After(Local_Time now) const;

    bool operator==(const Schedule&) const = default;
};

[[nodiscard]] std::string To_Json(const Schedule& schedule);
// Nothing for a text that is not a whole schedule.
[[nodiscard]] std::optional<Schedule> Parse_Schedule(std::string_view json);

} // namespace platform::desktop
