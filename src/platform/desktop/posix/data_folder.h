// The private data folder on disk. It is locked while this object lives, so that a second start
// cannot overwrite the first one's saves.
#pragma once

#include "platform/desktop/posix/file_lock.h"
#include "platform/files.h"
#include "platform/log.h"

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

namespace platform::desktop {

// Far above anything saved here: five years of daily use make a profile of 635 KiB, the analytics
// queue keeps at most 4 MiB, and a remote document that content copies are saved from at most 16 MiB.
// What is larger was never written by Settee, and reading it whole could exhaust the memory.
inline constexpr std::size_t largest_file = std::size_t{64} << 20;

// Reads a regular file whole, without waiting for a pipe or a device, up to largest_file.
[[nodiscard]] Read_Result Read_File(const std::filesystem::path& path);

// The system calls that a save is made of. Tests replace them to make each one fail.
struct Disk_Calls {
    [[nodiscard]] static Disk_Calls Real();

    std::function<int(const char* path, int flags)> open;
    std::function<ssize_t(int file, const void* bytes, std::size_t size)> write;
    std::function<int(int file)> sync;
    std::function<int(int file)> close;
    std::function<int(const char* from, const char* to)> rename;
};

// Temporary file, checked write, sync, rename, sync of the folder. A file that a killed save left at
// the temporary name is removed; whatever else stands there is moved aside and logged.
[[nodiscard]] Save_Failure Write_File(const std::filesystem::path& path, std::string_view content, Log& log,
                                      const Disk_Calls& disk = Disk_Calls::Real());

// Renames what stands at the path to the first free name of `path.damaged-1`, `path.damaged-2`, ...
// and answers that name, or nothing with errno set.
[[nodiscard]] std::optional<std::filesystem::path> Move_Aside(const std::filesystem::path& path);
// The same for what stands where a file of the data folder belongs and is no file: logs where it went,
// or why it could not go, and answers whether it went.
bool Move_Aside_And_Log(const std::filesystem::path& path, Log& log);

// Begins a file of the data folder anew that only this program writes, such as a log, and opens it for
// writing. The file that stood there loses only this name: a second name that a backup gave it keeps
// it as it was. Whatever else stands there (a folder, a pipe, a socket, a link) is moved aside and
// logged, so that nothing waits for a pipe or writes where a link points. Answers -1 with errno set
// when there is no file to be had.
[[nodiscard]] int Begin_Own_File(const std::filesystem::path& path, Log& log);

// The log of a program that outlives the window, whose standard error the app points at a file of the
// data folder begun for it. Before each line it makes sure that the file still has no other name: once a
// backup has given it a second one (`cp -al`, `rsync --link-dest`), the file is begun anew under its own
// name, so that the backup's copy stays as it was. Standard error that is no such file is left alone.
class Own_File_Log final : public Log {
public:
    Own_File_Log(std::filesystem::path path, int file);
    void Write(std::string_view line) override;

private:
    void Keep_To_Own_File();

    std::filesystem::path _path;
    int _file;
    bool _is_own = false;
};

// The folder that an XDG variable names, or else its usual place; nothing without a home folder.
[[nodiscard]] std::optional<std::filesystem::path> User_Folder(const char* variable, std::string_view below_home);

struct Folder_In_Use : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The folder cannot be made, or this program may not write there: it is on a disk that can only be
// read, or it is another user's.
struct Folder_Not_Writable : std::runtime_error {
    Folder_Not_Writable(const std::string& reason, std::filesystem::path folder)
        : std::runtime_error(reason), path(std::move(folder)) {}

    std::filesystem::path path;
};

class Data_Folder final : public Files {
public:
    // $XDG_DATA_HOME/settee, or the same below the home folder.
    [[nodiscard]] static std::filesystem::path Default_Path();

    // Makes the folder when it is missing. Throws Folder_Not_Writable when it cannot be written,
    // Folder_In_Use when another start holds it, and std::runtime_error when it cannot be locked. What a
    // write has to say goes to the log, also from a thread that writes in the background.
    Data_Folder(const std::filesystem::path& path, Log& log);

    [[nodiscard]] const std::filesystem::path& Get_Path() const { return _path; }

    [[nodiscard]] bool Exists(std::string_view name) const override;
    [[nodiscard]] Read_Result Read(std::string_view name) const override { return Read_File(_path / name); }
    [[nodiscard]] Save_Failure Write(std::string_view name, std::string_view content) override {
        return Write_File(_path / name, content, _log);
    }
    [[nodiscard]] Failure Rename(std::string_view from, std::string_view to) override;

private:
    std::filesystem::path _path;
    Log& _log;
    File_Lock _lock;
};

} // namespace platform::desktop
