// An exclusive lock between processes, held while this object lives.
#pragma once

#include "platform/desktop/posix/descriptor.h"
#include "platform/log.h"

#include <chrono>
#include <filesystem>

namespace platform::desktop {

// Any regular file is a lock. Its content is never read or written, so a second name that a backup gave
// it (`cp -al`, `rsync --link-dest`) changes nothing, neither here nor in the backup. What another
// program holds is never moved aside, whatever it is. Whatever else stands at the name (a folder, a pipe,
// a socket, a link) is moved aside and logged, and a file is made in its place.
class File_Lock {
public:
    // A window must go on drawing, and so waits only as long as another program needs for a change.
    enum class If_Taken { Wait, Wait_Briefly, Give_Up };
    static constexpr std::chrono::milliseconds brief_wait{250};

    File_Lock(const std::filesystem::path& path, If_Taken if_taken, Log& log) : File_Lock(Take(path, if_taken, log)) {}

    // A lock whose file has been deleted keeps nobody out any more.
    [[nodiscard]] bool Is_Held() const;
    // Another program held it all the while. A lock that cannot be had at all is not taken, and errno
    // then says why.
    [[nodiscard]] bool Is_Taken() const { return _is_taken; }

private:
    struct Outcome {
        int file;
        bool is_taken;
    };
    explicit File_Lock(Outcome outcome) : _file(outcome.file), _is_taken(outcome.is_taken) {}
    [[nodiscard]] static Outcome Take(const std::filesystem::path& path, If_Taken if_taken, Log& log);

    // Open only while the lock is held.
    Descriptor _file;
    bool _is_taken;
};

} // namespace platform::desktop
