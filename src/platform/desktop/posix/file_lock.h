// An exclusive lock between processes, held while this object lives.
#pragma once

#include "platform/desktop/posix/descriptor.h"

#include <sys/file.h>
#include <sys/stat.h>

namespace platform::desktop {

class File_Lock {
public:
    enum class If_Taken { Wait, Give_Up };

    File_Lock(const std::filesystem::path& path, If_Taken if_taken)
        : _file(path, O_RDWR | O_CREAT),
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
