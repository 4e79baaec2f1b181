#include "platform/desktop/reminders/courier.h"

#include "platform/desktop/posix/process.h"
#include "platform/desktop/reminders/alarm.h"

#include <algorithm>

namespace platform::desktop {

void Courier::Run() {
    // The app starts no second courier while the claim is held. What it saved just before the claim
    // was given up is therefore ours, and the schedule is read once more afterwards.
    while (_server.Is_Connected() && Refresh().Has_Pending()) {
        const File_Lock claim = _file.Claim_Delivery();
        if (!claim.Is_Held()) {
            return;
        }
        Serve(claim);
    }
}

void Courier::Serve(const File_Lock& claim) {
    Alarm alarm(_file.Get_Folder() / Schedule_File::name);
    while (claim.Is_Held() && _server.Is_Connected()) {
        const std::vector<int> clicks = _server.Take_Clicks();
        const Schedule schedule = Refresh();
        for (const int id : clicks) {
            Open_App(schedule, id);
        }
        if (std::exchange(_withdrawals, schedule.withdrawals) != schedule.withdrawals || !schedule.permitted) {
            _server.Withdraw_All();
        }
        if (!schedule.Has_Pending() && !_server.Is_Showing_Any()) {
            return;
        }
        const Local_Time now = _clock.Now();
        if (Deliver(schedule, now)) {
            continue;
        }
        if (const auto bus = _server.Get_Wait()) {
            alarm.Sleep(schedule.Get_Next_After(now), *bus);
        }
    }
}

Schedule Courier::Refresh() {
    // Nothing waits for this program, which so waits for the lock as long as it takes.
    return *_file.Change(
        [this](Schedule& schedule) {
            std::erase_if(schedule.reminders, [this](const Notification& reminder) {
                return std::ranges::count(_delivered, reminder) > 0;
            });
        },
        File_Lock::If_Taken::Wait);
}

bool Courier::Deliver(const Schedule& schedule, Local_Time now) {
    bool has_delivered = false;
    for (const Notification& due : schedule.Get_Due(now)) {
        if (const Failure failure = _server.Show(due)) {
            if (!std::exchange(_has_missed_server, true)) {
                _log.Write(*failure);
            }
            continue;
        }
        // It stands for the older ones of its kind as well.
        std::ranges::copy_if(schedule.reminders, std::back_inserter(_delivered),
                             [&](const Notification& each) { return each.kind == due.kind && each.at <= due.at; });
        has_delivered = true;
    }
    return has_delivered;
}

// A running app comes forward on the signal, and the second start then ends without a word.
void Courier::Open_App(const Schedule& schedule, int reminder_id) {
    _server.Announce_Click(_file.Get_Folder());
    std::vector<std::string> command{_file.Get_App(), "--data", _file.Get_Folder(), "--reminder",
                                     std::to_string(reminder_id)};
    if (!schedule.settings_file.empty()) {
        command.insert(command.end(), {"--settings", schedule.settings_file});
    }
    if (!Spawn(std::move(command))) {
        _log.Write("cannot start " + _file.Get_App().string());
    }
}

} // namespace platform::desktop
