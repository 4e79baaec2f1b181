// What stands in the data folder in place of a file: a pipe that nobody writes to, a folder, a link to
// a device that never ends, a link to nothing, a file too large to have been saved here, and a link to
// a file that seems small but never ends.
#include "platform/desktop/posix/data_folder.h"
#include "platform/desktop/posix/descriptor.h"
#include "platform/desktop/posix/file_lock.h"
#include "platform/desktop/posix/system.h"
#include "support/fake_services.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using namespace platform::desktop;
using Status = platform::Read_Result::Status;
using testing::ElementsAre;
using testing::HasSubstr;

struct Odd_File {
    std::string_view kind;
    std::function<void(const fs::path&)> make;
};

const std::vector<Odd_File> odd_files{
    {"a pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
    {"a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
    {"a link that leads to no file", [](const fs::path& path) { fs::create_symlink(path.string() + ".gone", path); }},
    {"a link that leads to no file", [](const fs::path& path) { fs::create_symlink(path.filename(), path); }},
    {"larger than 64 MiB",
     [](const fs::path& path) {
         std::ofstream(path).close();
         fs::resize_file(path, largest_file + 1);
     }},
    // Its size says 0, and it reads on for far more than the memory holds.
    {"larger than 64 MiB", [](const fs::path& path) { fs::create_symlink("/proc/self/pagemap", path); }},
};

struct Odd_Files : testing::Test {
    fake::Temporary_Folder temporary;
    fs::path path = temporary.Path() / "File_Profile.txt";
    fake::Log log;
};

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own: it calls the first hook on every allocation, once the memory is reserved and before it
// is used, and takes none without both.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*on_allocate)(const volatile void*, std::size_t),
                                                         void (*on_free)(const volatile void*));
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// A reader that read on past the cap would run out of memory here within seconds, rather than take the
// machine's. The sanitizer reserves terabytes of address space at the start, so that there the heap is
// limited instead, and the test ends at the first allocation that goes past the limit.
class Memory_Limit {
public:
    explicit Memory_Limit(rlim_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
        static const bool is_watching =
            __sanitizer_install_malloc_and_free_hooks(Check_Heap, [](const volatile void* /*freed*/) {}) != 0;
        if (!is_watching) {
            throw std::logic_error("the sanitizer takes no hook, so the heap cannot be limited");
        }
        heap_limit = bytes;
#else
        rlimit lower = _before;
        lower.rlim_cur = std::min(bytes, _before.rlim_cur);
        ::setrlimit(RLIMIT_AS, &lower);
#endif
    }
    Memory_Limit(const Memory_Limit&) = delete;
    Memory_Limit& operator=(const Memory_Limit&) = delete;
    ~Memory_Limit() {
#if defined(__SANITIZE_ADDRESS__)
        heap_limit = SIZE_MAX;
#else
        ::setrlimit(RLIMIT_AS, &_before);
#endif
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static void Check_Heap(const volatile void* /*allocated*/, std::size_t size) {
        if (__sanitizer_get_current_allocated_bytes() > heap_limit) {
            std::fprintf(stderr, "the heap holds more than %zu bytes after %zu more were asked for\n",
                         heap_limit.load(), size);
            std::abort();
        }
    }
    static inline std::atomic<std::size_t> heap_limit = SIZE_MAX;
#else
    rlimit _before = [] {
        rlimit limit{};
        ::getrlimit(RLIMIT_AS, &limit);
        return limit;
    }();
#endif
};

TEST_F(Odd_Files, Only_A_Regular_File_Of_A_Sane_Size_Is_Read_And_Nothing_Waits) {
    const Memory_Limit limit(rlim_t{1} << 30);
    for (const auto& [kind, make] : odd_files) {
        SCOPED_TRACE(kind);
        fs::remove(path);
        make(path);
        const platform::Read_Result read = Read_File(path);
        EXPECT_EQ(read.status, Status::Unusable);
        EXPECT_THAT(read.text, testing::AllOf(HasSubstr(path.string()), HasSubstr(kind)));
    }
    fs::remove(path);
    EXPECT_EQ(Read_File(path).status, Status::Missing);
    // A link to a file is read like the file, and so is a file of the largest size.
    std::ofstream(temporary.Path() / "elsewhere") << "{}";
    fs::create_symlink(temporary.Path() / "elsewhere", path);
    EXPECT_EQ(Read_File(path).text, "{}");
    fs::resize_file(temporary.Path() / "elsewhere", largest_file);
    EXPECT_EQ(Read_File(path).text.size(), largest_file);
}

TEST_F(Odd_Files, A_Lock_That_Is_No_File_Is_Moved_Aside_And_Still_Keeps_A_Second_Start_Out) {
    const fs::path lock = temporary.Path() / "lock";
    // What was kept aside before stays as it is, and each odd lock gets a name of its own.
    for (const char* before : {".damaged", ".damaged-1"}) {
        fs::create_directory(lock.string() + before);
    }
    int kept = 1;
    for (const auto& [kind, make] : odd_files) {
        SCOPED_TRACE(kind);
        fs::remove_all(lock);
        log.lines.clear();
        make(lock);
        const fs::file_type type = fs::symlink_status(lock).type();
        {
            const Data_Folder folder(temporary.Path(), log);
            EXPECT_THROW(Data_Folder(temporary.Path(), log), Folder_In_Use);
        }
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
        if (type == fs::file_type::regular) {
            // Only its name counts, never its content.
            EXPECT_EQ(fs::file_size(lock), largest_file + 1);
            EXPECT_THAT(log.lines, testing::IsEmpty());
        } else {
            const fs::path aside = lock.string() + ".damaged-" + std::to_string(++kept);
            EXPECT_EQ(fs::symlink_status(aside).type(), type);
            EXPECT_THAT(log.lines, ElementsAre(lock.string() + " was not a file and was moved to " + aside.string()));
        }
        // A link is never followed to make a file where it points.
        EXPECT_FALSE(fs::exists(lock.string() + ".gone"));
    }
    for (const char* before : {".damaged", ".damaged-1"}) {
        EXPECT_TRUE(fs::is_empty(lock.string() + before));
    }
}

// A backup that keeps unchanged files as hard links gives each lock a second name, and another program
// may hold whatever stands at a lock's name. Neither is damage, and neither is moved aside.
TEST_F(Odd_Files, A_Lock_Held_Elsewhere_Or_With_A_Second_Name_Is_Left_As_It_Is) {
    const fs::path snapshot = temporary.Path() / "snapshot";
    fs::create_directory(snapshot);
    const std::vector<Odd_File> locks{
        {"a file that a snapshot also names",
         [&](const fs::path& lock) {
             std::ofstream(lock) << "kept as it is";
             fs::create_hard_link(lock, snapshot / lock.filename());
         }},
        {"a file of three names",
         [&](const fs::path& lock) {
             std::ofstream(lock) << "kept as it is";
             fs::create_hard_link(lock, snapshot / lock.filename());
             fs::create_hard_link(lock, snapshot / (lock.filename().string() + ".again"));
         }},
        odd_files.at(0),
        odd_files.at(1),
    };
    for (const char* name : {"lock", "reminders.lock", "reminders.running"}) {
        const fs::path lock_path = temporary.Path() / name;
        for (const auto& [kind, make] : locks) {
            SCOPED_TRACE(std::string(name) + ", " + std::string(kind));
            fs::remove_all(lock_path);
            fs::remove_all(snapshot);
            fs::create_directory(snapshot);
            log.lines.clear();
            make(lock_path);
            const fs::file_type type = fs::symlink_status(lock_path).type();
            {
                const Descriptor other(lock_path, O_RDONLY | O_NONBLOCK);
                ASSERT_EQ(::flock(other.Get(), LOCK_EX | LOCK_NB), 0);
                if (std::string_view(name) == "lock") {
                    EXPECT_THROW(Data_Folder(temporary.Path(), log), Folder_In_Use);
                }
                for (const auto if_taken : {File_Lock::If_Taken::Give_Up, File_Lock::If_Taken::Wait_Briefly}) {
                    const File_Lock lock(lock_path, if_taken, log);
                    EXPECT_TRUE(lock.Is_Taken());
                    EXPECT_FALSE(lock.Is_Held());
                }
                EXPECT_EQ(fs::symlink_status(lock_path).type(), type);
                EXPECT_THAT(log.lines, testing::IsEmpty());
            }
            // Once it is free, a file is taken as it is, and only what is no file goes aside.
            const File_Lock lock(lock_path, File_Lock::If_Taken::Give_Up, log);
            EXPECT_TRUE(lock.Is_Held());
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock_path)));
            EXPECT_EQ(fs::exists(lock_path.string() + ".damaged-1"), type != fs::file_type::regular);
            EXPECT_EQ(log.lines.size(), type == fs::file_type::regular ? 0 : 1);
            if (type == fs::file_type::regular) {
                EXPECT_EQ(Read_File(snapshot / name).text, "kept as it is");
                EXPECT_TRUE(fs::equivalent(lock_path, snapshot / name));
            }
            fs::remove_all(lock_path.string() + ".damaged-1");
        }
    }
}

// A backup that links the courier's log while the courier runs keeps the log as it was then.
TEST_F(Odd_Files, A_Log_That_A_Backup_Links_While_It_Is_Written_Begins_Anew_And_Leaves_The_Backup_Alone) {
    const fs::path own = temporary.Path() / "reminders.log";
    const fs::path backup = temporary.Path() / "snapshot.log";
    const Descriptor file(Begin_Own_File(own, log));
    ASSERT_TRUE(file.Is_Open());
    Own_File_Log courier(own, file.Get());
    courier.Write("first");
    fs::create_hard_link(own, backup);
    courier.Write("second");
    courier.Write("third");
    EXPECT_EQ(Read_File(backup).text, "settee: first\n");
    EXPECT_EQ(Read_File(own).text, "settee: second\nsettee: third\n");
    EXPECT_EQ(fs::hard_link_count(own), 1);
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(Odd_Files, A_Device_Id_That_Is_No_File_Is_Replaced) {
    for (const auto& [kind, make] : odd_files) {
        SCOPED_TRACE(kind);
        const fs::path device_id = temporary.Path() / "device_id";
        fs::remove_all(device_id);
        log.lines.clear();
        make(device_id);
        Data_Folder folder(temporary.Path(), log);
        const std::string id = Load_Device_Id(folder, log);
        EXPECT_EQ(id.size(), 32);
        EXPECT_THAT(log.lines.at(0), HasSubstr(kind));
        if (kind != "a folder") {
            EXPECT_EQ(Read_File(device_id).text, id + '\n');
        }
    }
}

} // namespace
