// The entry in $XDG_CONFIG_HOME/autostart that starts settee-reminders for one data folder at login.
#pragma once

#include "platform/files.h"
#include "platform/log.h"

#include <filesystem>

namespace platform::desktop {

class Autostart {
public:
    Autostart(const std::filesystem::path& program, const std::filesystem::path& data_folder);

    // Writes or removes the entry, unless it already is as wanted.
    [[nodiscard]] Failure Set(bool wanted, Log& log) const;

private:
    // Empty when there is no home folder.
    std::filesystem::path _path;
    std::string _entry;
};

} // namespace platform::desktop
