/*
 * Provides the clock, the log and the reading of single files at start. Load_Device_Id logs what
 * goes wrong with its file and still answers an id, while Read_Required_File and Override_Settings
 * stop their caller with an exception.
 */
#include "platform/desktop/posix/system.h"

#include "platform/random_id.h"

#include "platform/desktop/posix/data_folder.h"

#include <cstdio>
#include <ctime>

namespace platform::desktop {

Local_Time System_Clock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    ::localtime_r(&whole, &local);
    // The offset in force at this moment, summer time included, is added to the UTC count: 12:00
    // UTC with an offset of 7200 seconds reads as 14:00.
    return Local_Time(floor<microseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

void Standard_Error_Log::Write(std::string_view line) {
    // A string_view need not end in a zero byte, so its length bounds the print.
    std::fprintf(stderr, "settee: %.*s\n", static_cast<int>(line.size()), line.data());
}

std::filesystem::path Programs_Folder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string Load_Device_Id(Files& files, Log& log) {
    constexpr std::string_view file_name = "device_id";

    Read_Result saved = files.Read(file_name);
    // Text after the digits is allowed, such as the newline written below: after 32 digits it is
    // found at 32, which passes. With digits alone the search gives npos, which is larger still.
    if (saved.status == Read_Result::Status::Read && saved.text.size() >= random_id_length &&
        saved.text.find_first_not_of(random_id_digits) >= random_id_length) {
        return saved.text.substr(0, random_id_length);
    }
    std::string id = Make_Random_Id();
    if (saved.status == Read_Result::Status::Unusable) {
        log.Write(saved.text);
    }
    // An id that is there but cannot be read just now is kept for the next start.
    const Failure failure =
        saved.status == Read_Result::Status::Failed ? saved.text : Reason_Of(files.Write(file_name, id + '\n'));
    if (failure) {
        log.Write(*failure);
    }
    return id;
}

std::string Read_Required_File(const std::string& path) {
    Read_Result file = Read_File(path);
    if (file.status != Read_Result::Status::Read) {
        throw std::runtime_error(file.status == Read_Result::Status::Missing ? path + " does not exist" : file.text);
    }
    return std::move(file.text);
}

void Override_Settings(Settings& settings, const std::string& path) {
    const std::string json = Read_Required_File(path);
    try {
        settings.Override(json);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

} // namespace platform::desktop
