// The small services that need nothing but POSIX: the wall clock, the log, the device id and a settings file.
#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/settings.h"

#include <filesystem>

namespace platform::desktop {

class System_Clock final : public Clock {
public:
    [[nodiscard]] Local_Time Now() const override;
};

class Standard_Error_Log final : public Log {
public:
    void Write(std::string_view line) override;
};

// The folder that holds the running program.
[[nodiscard]] std::filesystem::path Programs_Folder();

// 32 random hexadecimal digits, made on first use and kept in the data folder.
[[nodiscard]] std::string Load_Device_Id(Files& files, Log& log);

// Both throw std::runtime_error with one line that names the file.
[[nodiscard]] std::string Read_Required_File(const std::string& path);
void Override_Settings(Settings& settings, const std::string& path);

} // namespace platform::desktop
