// An exclusive lock between processes, held while this object lives.
#pragma once

#include "platform/desktop/posix/descriptor.h"
#include "platform/log.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace platform::desktop {

// Opens a lock file, or answers -1 with errno set. Only the file itself counts, never its content.
// Whatever else stands in its place (a folder, a pipe, a device, a link) is moved aside once, so that
// a lock never waits for a pipe and never makes a file where a link points.
[[nodiscard]] inline int Open_Lock_File(const std::filesystem::path& path, Log& log) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        Descriptor file(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
        struct stat status {};
        if (file.Is_Open() ? ::fstat(file.Get(), &status) != 0 || S_ISREG(status.st_mode)
                           : errno != ELOOP && errno != EISDIR && errno != ENXIO) {
            return file.Release();
        }
        const std::filesystem::path aside = path.string() + ".damaged";
        if (std::rename(path.c_str(), aside.c_str()) != 0) {
            return -1;
        }
        log.Write(path.string() + " was not a file and was moved to " + aside.string());
    }
    return -1;
}

class File_Lock {
public:
    enum class If_Taken { Wait, Give_Up };

    File_Lock(const std::filesystem::path& path, If_Taken if_taken, Log& log)
        : _file(Open_Lock_File(path, log)),
          _is_locked(::flock(_file.Get(), if_taken == If_Taken::Wait ? LOCK_EX : LOCK_EX | LOCK_NB) == 0) {}

    // A lock whose file has been deleted keeps nobody out any more.
    [[nodiscard]] bool Is_Held() const {
        struct stat status {};
        return _is_locked && ::fstat(_file.Get(), &status) == 0 && status.st_nlink > 0;
    }

private:
    Descriptor _file;
    bool _is_locked;
};

} // namespace platform::desktop
