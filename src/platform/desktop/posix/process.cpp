/*
 * Hands posix_spawnp an argument array, a list of descriptor steps and signal settings, and turns
 * the result into an optional process id. The child carries out the descriptor steps in the order
 * they were added.
 */
#include "platform/desktop/posix/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <csignal>

namespace platform::desktop {

std::optional<pid_t> Spawn(std::vector<std::string> command, int errors) {
    // The pointers reach into the strings of `command`, which is taken by value so that they are
    // writable and live until the spawn has returned.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    ::posix_spawn_file_actions_init(&files);
    // With `errors` 7, descriptor 7 is copied onto 2 before the closing step below shuts
    // everything from 3 up, 7 included.
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (standard == STDERR_FILENO && errors >= 0) {
            ::posix_spawn_file_actions_adddup2(&files, errors, standard);
        } else {
            ::posix_spawn_file_actions_addopen(&files, standard, "/dev/null", O_RDWR, 0);
        }
    }
    ::posix_spawn_file_actions_addchdir_np(&files, "/");
    ::posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    // A signal that we ignore would otherwise stay ignored in the new program.
    sigset_t all_signals;
    ::sigfillset(&all_signals);
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setsigdefault(&attributes, &all_signals);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

    pid_t process = 0;
    const int error = ::posix_spawnp(&process, arguments.front(), &files, &attributes, arguments.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns its error number, and on failure `process` means nothing.
    return error == 0 ? std::optional(process) : std::nullopt;
}

} // namespace platform::desktop
