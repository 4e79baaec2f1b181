// The small services that need nothing but POSIX: the wall clock, the log and the device id.
#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

namespace platform::desktop {

class System_Clock final : public Clock {
public:
    [[nodiscard]] Local_Time Now() const override;
};

class Standard_Error_Log final : public Log {
public:
    void Write(std::string_view line) override;
};

// 32 random hexadecimal digits, made on first use and kept in the data folder.
[[nodiscard]] std::string Load_Device_Id(Files& files, Log& log);

} // namespace platform::desktop
