#include "platform/desktop/posix/data_folder.h"

#include "platform/desktop/posix/descriptor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

std::string Last_Error(std::string_view action, const fs::path& path) {
    const std::string reason = std::generic_category().message(errno);
    return std::string("cannot ").append(action) + " " + path.string() + ": " + reason;
}

// A save that failed with the error that errno holds.
Save_Problem Failed_Save(std::string_view action, const fs::path& path) {
    const int error = errno;
    Save_Problem problem{.reason = Last_Error(action, path)};
    switch (error) {
    case ENOSPC:
    case EDQUOT: problem.trouble = Save_Trouble::Disk_Full; break;
    case EACCES:
    case EPERM:
    case EROFS: problem.trouble = Save_Trouble::Not_Writable; break;
    default: break;
    }
    return problem;
}

bool Write_All(const Descriptor& file, std::string_view content, const Disk_Calls& disk) {
    while (!content.empty()) {
        const ssize_t written = disk.write(file.Get(), content.data(), content.size());
        if (written >= 0) {
            content.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

Save_Failure Sync_Folder_Of(const fs::path& file, const Disk_Calls& disk = Disk_Calls::Real()) {
    const Descriptor folder(disk.open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY));
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (!folder.Is_Open() || (disk.sync(folder.Get()) != 0 && errno != EINVAL)) {
        return Failed_Save("sync", file.parent_path());
    }
    return std::nullopt;
}

// A killed save leaves its temporary file behind, which is ours to remove: a second name that a backup
// gave it keeps it. Anything else is kept.
void Clear_Temporary(const fs::path& temporary, Log& log) {
    struct stat status {};
    if (::lstat(temporary.c_str(), &status) != 0) {
        return;
    }
    if (S_ISREG(status.st_mode)) {
        ::unlink(temporary.c_str());
    } else {
        Move_Aside_And_Log(temporary, log);
    }
}

// Where the folder is made, mode 0700 when it is new.
fs::path Made_Folder(const fs::path& path) {
    fs::path folder = fs::absolute(path);
    std::error_code error;
    if (fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    if (error) {
        throw Folder_Not_Writable("cannot make the data folder " + folder.string() + ": " + error.message(), folder);
    }
    return folder;
}

Read_Result Not_A_File(const fs::path& path, std::string_view what) {
    return {Read_Result::Status::Unusable, path.string() + " is " + std::string(what) + ", not a file"};
}

} // namespace

Read_Result Read_File(const fs::path& path) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.Is_Open()) {
        const int error = errno;
        Read_Result failed{Read_Result::Status::Failed, Last_Error("read", path)};
        // A link to nothing is there, unlike a missing file. A socket cannot be opened at all.
        if (error == ENOENT && ::lstat(path.c_str(), &status) != 0) {
            return {};
        }
        if (error == ENOENT || error == ENXIO || error == ELOOP) {
            return Not_A_File(path, error == ENXIO ? "a socket" : "a link that leads to no file");
        }
        return failed;
    }
    if (::fstat(file.Get(), &status) != 0) {
        return {Read_Result::Status::Failed, Last_Error("read", path)};
    }
    if (!S_ISREG(status.st_mode)) {
        return Not_A_File(path, S_ISDIR(status.st_mode)    ? "a folder"
                                : S_ISFIFO(status.st_mode) ? "a pipe"
                                                           : "a device");
    }
    const auto too_large = [&] {
        return Read_Result{Read_Result::Status::Unusable,
                           path.string() + " is larger than " + std::to_string(largest_file >> 20) + " MiB"};
    };
    if (std::cmp_greater(status.st_size, largest_file)) {
        return too_large();
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 1 << 16> block; // NOLINT(*-member-init): filled by read
    // The file may grow while it is read.
    while (content.size() <= largest_file) {
        const ssize_t count = ::read(file.Get(), block.data(), block.size());
        if (count == 0) {
            return {Read_Result::Status::Read, std::move(content)};
        }
        if (count > 0) {
            content.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return {Read_Result::Status::Failed, Last_Error("read", path)};
        }
    }
    return too_large();
}

Disk_Calls Disk_Calls::Real() {
    return {.open = Open, .write = ::write, .sync = ::fsync, .close = ::close, .rename = ::rename};
}

Save_Failure Write_File(const fs::path& path, std::string_view content, Log& log, const Disk_Calls& disk) {
    const fs::path temporary = path.string() + ".tmp";
    Clear_Temporary(temporary, log);
    // O_EXCL makes a new file or fails, and so never opens what stands at the name: not where a link
    // points, and not a pipe that would wait for a reader.
    Descriptor file(disk.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL));
    if (!file.Is_Open()) {
        return Failed_Save("write", temporary);
    }
    if (!Write_All(file, content, disk) || disk.sync(file.Get()) != 0 || disk.close(file.Release()) != 0) {
        Save_Problem failure = Failed_Save("write", temporary);
        ::unlink(temporary.c_str());
        return failure;
    }
    if (disk.rename(temporary.c_str(), path.c_str()) != 0) {
        Save_Problem failure = Failed_Save("replace " + path.string() + " with", temporary);
        ::unlink(temporary.c_str());
        return failure;
    }
    return Sync_Folder_Of(path, disk);
}

std::optional<fs::path> Move_Aside(const fs::path& path) {
    // In a folder that cannot be examined every name seems taken.
    constexpr int most_damaged_files = 10'000;
    for (int number = 1; number <= most_damaged_files; ++number) {
        fs::path aside = path.string() + ".damaged-" + std::to_string(number);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            return aside;
        }
        // Some file systems cannot refuse to replace. A name that is seen free is then taken with a plain
        // rename, which only another program moving something aside at the same moment could race.
        if (errno == EINVAL) {
            struct stat status {};
            if (::lstat(aside.c_str(), &status) != 0 && errno == ENOENT) {
                return ::rename(path.c_str(), aside.c_str()) == 0 ? std::optional(aside) : std::nullopt;
            }
        } else if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    errno = EEXIST;
    return std::nullopt;
}

bool Move_Aside_And_Log(const fs::path& path, Log& log) {
    const auto aside = Move_Aside(path);
    log.Write(aside ? path.string() + " was not a file and was moved to " + aside->string()
                    : Last_Error("move aside", path));
    return aside.has_value();
}

int Begin_Own_File(const fs::path& path, Log& log) {
    // One more round when another program makes the file in between.
    for (int round = 0; round < 2; ++round) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) == 0) {
            if (S_ISREG(status.st_mode) ? ::unlink(path.c_str()) != 0 && errno != ENOENT
                                        : !Move_Aside_And_Log(path, log)) {
                return -1;
            }
        } else if (errno != ENOENT) {
            return -1;
        }
        Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
        if (file.Is_Open() || errno != EEXIST) {
            return file.Release();
        }
    }
    return -1;
}

Own_File_Log::Own_File_Log(fs::path path, int file) : _path(std::move(path)), _file(file) {
    struct stat written {};
    struct stat named {};
    _is_own = ::fstat(_file, &written) == 0 && S_ISREG(written.st_mode) && ::lstat(_path.c_str(), &named) == 0 &&
              written.st_dev == named.st_dev && written.st_ino == named.st_ino;
}

void Own_File_Log::Write(std::string_view line) {
    Keep_To_Own_File();
    const std::string text = "settee: " + std::string(line) + "\n";
    // A log that cannot be written has nobody to tell.
    [[maybe_unused]] const auto written = ::write(_file, text.data(), text.size());
}

void Own_File_Log::Keep_To_Own_File() {
    struct stat written {};
    if (!_is_own || ::fstat(_file, &written) != 0 || written.st_nlink == 1) {
        return;
    }
    // What the fresh start itself finds to say waits for the fresh file.
    struct Lines final : Log {
        void Write(std::string_view line) override { text += "settee: " + std::string(line) + "\n"; }
        std::string text;
    } found;
    const Descriptor fresh(Begin_Own_File(_path, found));
    if (!fresh.Is_Open() || ::dup2(fresh.Get(), _file) < 0) {
        return;
    }
    [[maybe_unused]] const auto written_found = ::write(_file, found.text.data(), found.text.size());
}

std::optional<fs::path> User_Folder(const char* variable, std::string_view below_home) {
    if (const char* named = std::getenv(variable); named && fs::path(named).is_absolute()) {
        return named;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / below_home;
    }
    return std::nullopt;
}

fs::path Data_Folder::Default_Path() {
    if (const auto data = User_Folder("XDG_DATA_HOME", ".local/share")) {
        return *data / "settee";
    }
    throw std::runtime_error("there is no home folder; name a data folder with --data");
}

Data_Folder::Data_Folder(const fs::path& path, Log& log)
    : _path(Made_Folder(path)), _log(log), _lock(_path / "lock", File_Lock::If_Taken::Give_Up, log) {
    if (_lock.Is_Taken()) {
        throw Folder_In_Use("Settee is already running on " + _path.string());
    }
    if (!_lock.Is_Held() || ::access(_path.c_str(), W_OK) != 0) {
        throw Folder_Not_Writable(Last_Error("write to the data folder", _path), _path);
    }
}

bool Data_Folder::Exists(std::string_view name) const {
    // A file that cannot be examined may well be there, and must not be taken for missing.
    struct stat status {};
    return ::lstat((_path / name).c_str(), &status) == 0 || errno != ENOENT;
}

Failure Data_Folder::Rename(std::string_view from, std::string_view to) {
    // Nobody else writes here while the lock is held, so the name cannot be taken in between.
    if (Exists(to)) {
        return (_path / to).string() + " exists";
    }
    if (::rename((_path / from).c_str(), (_path / to).c_str()) != 0) {
        return Last_Error("rename", _path / from);
    }
    return Reason_Of(Sync_Folder_Of(_path / to));
}

} // namespace platform::desktop
