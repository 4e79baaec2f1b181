/*
 * Puts each change to the saved schedule through one sequence: take the lock, read, apply the
 * caller's function, save if something differs, then set the autostart entry. Failures go to the
 * log through Report.
 */
#include "platform/desktop/posix/schedule_file.h"

#include "platform/desktop/posix/data_folder.h"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

// One spelling for each folder, since the autostart entry and the click signal go by it.
fs::path Spelled_Out(const fs::path& folder) {
    std::error_code error;
    const fs::path canonical = fs::canonical(folder, error);
    return error ? folder : canonical;
}

} // namespace

// Members are set up in the order of their declaration, so `_folder` and `_programs`, which
// Get_Courier reads, must stay declared before `_autostart`.
Schedule_File::Schedule_File(const fs::path& data_folder, const fs::path& programs, Log& log)
    : _folder(Spelled_Out(data_folder)), _programs(programs), _autostart(Get_Courier(), _folder), _log(log) {}

Schedule Schedule_File::Read() {
    const Read_Result file = Read_File(_folder / name);
    if (file.status != Read_Result::Status::Read) {
        Report(file.status == Read_Result::Status::Missing ? Failure() : file.text);
        return {};
    }
    return Parse_Schedule(file.text).value_or(Schedule());
}

std::optional<Schedule> Schedule_File::Change(const std::function<void(Schedule&)>& change,
                                              File_Lock::If_Taken if_taken) {
    const File_Lock lock(_folder / "reminders.lock", if_taken, _log);
    if (lock.Is_Taken()) {
        return std::nullopt;
    }
    // Read under the lock, so that what the other program has just saved is not overwritten.
    const Schedule saved = Read();
    Schedule schedule = saved;
    change(schedule);
    if (schedule != saved) {
        Report(Reason_Of(Write_File(_folder / name, To_Json(schedule), _log)));
    }
    Report(_autostart.Set(schedule.Has_Pending(), _log));
    return schedule;
}

// A failure equal to the last one is not logged again. An empty one leaves the remembered failure
// in place.
void Schedule_File::Report(const Failure& failure) {
    if (failure && std::exchange(_last_failure, failure) != failure) {
        _log.Write(*failure);
    }
}

} // namespace platform::desktop
