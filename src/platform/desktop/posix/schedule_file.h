// The saved schedule of one data folder. The app and settee-reminders both change it, each under a
// short lock, and whoever does keeps the autostart entry in step.
#pragma once

#include "platform/desktop/posix/autostart.h"
#include "platform/desktop/posix/file_lock.h"
#include "platform/desktop/posix/schedule.h"
#include "platform/log.h"

#include <functional>

namespace platform::desktop {

class Schedule_File {
public:
    static constexpr std::string_view name = "reminders.json";
    // Where settee-reminders writes what it has to say, begun anew at each start.
    static constexpr std::string_view log_name = "reminders.log";

    // `programs` is the folder that holds settee and settee-reminders.
    Schedule_File(const std::filesystem::path& data_folder, const std::filesystem::path& programs, Log& log);

    [[nodiscard]] const std::filesystem::path& Get_Folder() const { return _folder; }
    [[nodiscard]] std::filesystem::path Get_App() const { return _programs / "settee"; }
    [[nodiscard]] std::filesystem::path Get_Courier() const { return _programs / "settee-reminders"; }

    // An empty schedule stands for a file that is missing or damaged.
    [[nodiscard]] Schedule Read();
    // Answers the changed schedule, even if it could not be saved; nothing, and no change, when another
    // program held the lock for longer than the wait allows.
    std::optional<Schedule> Change(const std::function<void(Schedule&)>& change, File_Lock::If_Taken if_taken);

    // Only the holder of this lock may deliver the folder's reminders.
    [[nodiscard]] File_Lock Claim_Delivery() const {
        return {_folder / "reminders.running", File_Lock::If_Taken::Give_Up, _log};
    }

private:
    void Report(const Failure& failure);

    std::filesystem::path _folder;
    std::filesystem::path _programs;
    Autostart _autostart;
    Log& _log;
    Failure _last_failure;
};

} // namespace platform::desktop
