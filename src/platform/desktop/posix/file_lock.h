// An exclusive lock between processes, held while this object lives.
#pragma once

#include "platform/desktop/posix/data_folder.h"
#include "platform/desktop/posix/descriptor.h"
#include "platform/log.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace platform::desktop {

class File_Lock {
public:
    // A window must go on drawing, and so waits only as long as another program needs for a change.
    enum class If_Taken { Wait, Wait_Briefly, Give_Up };
    static constexpr std::chrono::milliseconds brief_wait{250};

    // Only the file itself counts, never its content.
    File_Lock(const std::filesystem::path& path, If_Taken if_taken, Log& log)
        : _file(Open_Own_File(path, O_RDWR, log)), _is_locked(Take(if_taken)) {}

    // A lock whose file has been deleted keeps nobody out any more.
    [[nodiscard]] bool Is_Held() const {
        struct stat status {};
        return _is_locked && ::fstat(_file.Get(), &status) == 0 && status.st_nlink > 0;
    }
    // Another program held it all the while. A lock that cannot be had at all is not taken.
    [[nodiscard]] bool Is_Taken() const { return _is_taken; }

private:
    bool Take(If_Taken if_taken) {
        if (if_taken == If_Taken::Wait) {
            return ::flock(_file.Get(), LOCK_EX) == 0;
        }
        const auto deadline = std::chrono::steady_clock::now() + brief_wait;
        while (::flock(_file.Get(), LOCK_EX | LOCK_NB) != 0) {
            _is_taken = errno == EWOULDBLOCK;
            if (!_is_taken || if_taken == If_Taken::Give_Up || std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        _is_taken = false;
        return true;
    }

    Descriptor _file;
    bool _is_taken = false;
    bool _is_locked;
};

} // namespace platform::desktop
