// Starts another program, which may outlive this one.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::desktop {

// The arguments reach the program as they are, with no shell in between. It gets a session of its
// own, the root as its working folder and none of our files, so that it keeps no terminal, pipe or
// mounted folder busy. Its output is discarded, and so is what it says on its standard error unless
// `errors` is a file open for writing. Nothing when it cannot be started.
[[nodiscard]] std::optional<pid_t> Spawn(std::vector<std::string> command, int errors = -1);

} // namespace platform::desktop
