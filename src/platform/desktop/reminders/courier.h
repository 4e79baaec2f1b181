// Delivers the reminders of one data folder while the app is closed, and opens the app on a click.
#pragma once

#include "platform/desktop/posix/schedule_file.h"
#include "platform/desktop/reminders/notification_server.h"

namespace platform::desktop {

class Courier {
public:
    Courier(Schedule_File& file, const Clock& clock, Log& log) : _file(file), _clock(clock), _log(log) {}

    // Returns when nothing is pending or on screen, when the user logs out, and at once when another
    // process is already at work on this folder.
    void Run();

private:
    void Serve(const File_Lock& claim);
    // The schedule without what has been delivered.
    [[nodiscard]] Schedule Refresh();
    // Answers whether anything was shown.
    [[nodiscard]] bool Deliver(const Schedule& schedule, Local_Time now);
    void Open_App(const Schedule& schedule, int reminder_id);

    Schedule_File& _file;
    const Clock& _clock;
    Log& _log;
    Notification_Server _server;
    // Kept in memory too, so that a schedule that cannot be saved does not repeat a reminder.
    std::vector<Notification> _delivered;
    unsigned _withdrawals = 0;
    bool _has_missed_server = false;
};

} // namespace platform::desktop
