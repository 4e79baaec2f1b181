#include "platform/desktop/posix/file_lock.h"

#include "platform/desktop/posix/data_folder.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <thread>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

// Whatever stands at the name, without following a link or waiting for a pipe; a new file when nothing does.
// Read-only, as nothing is ever written to a lock.
int Open_Or_Make(const fs::path& path) {
    const int file = Open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (file >= 0 || errno != ENOENT) {
        return file;
    }
    return Open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL);
}

bool Lock(const Descriptor& file, File_Lock::If_Taken if_taken) {
    if (if_taken == File_Lock::If_Taken::Wait) {
        while (::flock(file.Get(), LOCK_EX) != 0) {
            if (errno != EINTR) {
                return false;
            }
        }
        return true;
    }
    const auto deadline =
        std::chrono::steady_clock::now() +
        (if_taken == File_Lock::If_Taken::Wait_Briefly ? File_Lock::brief_wait : std::chrono::milliseconds(0));
    while (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Whether the path still names the file that is held: what was moved aside or deleted meanwhile is
// nobody's lock any more.
bool Is_Named(const Descriptor& file, const fs::path& path, struct stat& status) {
    struct stat named {};
    return ::fstat(file.Get(), &status) == 0 && ::lstat(path.c_str(), &named) == 0 && named.st_dev == status.st_dev &&
           named.st_ino == status.st_ino;
}

} // namespace

File_Lock::Outcome File_Lock::Take(const fs::path& path, If_Taken if_taken, Log& log) {
    // Each round either holds a file or moves aside what stood in its place; another program that makes
    // a file at the name meanwhile costs one more.
    constexpr int most_rounds = 4;
    for (int round = 0; round < most_rounds; ++round) {
        Descriptor file(Open_Or_Make(path));
        if (!file.Is_Open()) {
            // A link fails with ELOOP and a socket with ENXIO: neither can be held, so neither is a lock.
            if (errno == EEXIST || ((errno == ELOOP || errno == ENXIO) && Move_Aside_And_Log(path, log))) {
                continue;
            }
            return {-1, false};
        }
        // Tried before anything is moved: what another program holds is in use.
        if (!Lock(file, if_taken)) {
            return {-1, errno == EWOULDBLOCK};
        }
        struct stat status {};
        if (!Is_Named(file, path, status)) {
            continue;
        }
        if (S_ISREG(status.st_mode)) {
            return {file.Release(), false};
        }
        // A folder or a pipe, held here while it is moved, so that nobody else takes it for the lock meanwhile.
        if (!Move_Aside_And_Log(path, log)) {
            return {-1, false};
        }
    }
    errno = EEXIST;
    return {-1, false};
}

bool File_Lock::Is_Held() const {
    struct stat status {};
    return _file.Is_Open() && ::fstat(_file.Get(), &status) == 0 && status.st_nlink > 0;
}

} // namespace platform::desktop
