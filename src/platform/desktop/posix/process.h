// Starts another program, which may outlive this one.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::desktop {

// The arguments reach the program as they are, with no shell in between. It gets a session of its
// own and none of our files, and its output is discarded. Nothing when it cannot be started.
[[nodiscard]] std::optional<pid_t> Spawn(std::vector<std::string> command);

} // namespace platform::desktop
