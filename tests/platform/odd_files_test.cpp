// What stands in the data folder in place of a file: a pipe that nobody writes to, a folder, a link to
// a device that never ends, a link to nothing, a file too large to have been saved here, and a link to
// a file that seems small but never ends.
#include "platform/desktop/posix/data_folder.h"
#include "platform/desktop/posix/system.h"
#include "support/fake_services.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>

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

// A reader that read on past the cap would run out of memory here within seconds, rather than take the
// machine's. The sanitizer reserves far more address space than this at the start.
class Memory_Limit {
public:
    explicit Memory_Limit([[maybe_unused]] rlim_t bytes) {
#if !defined(__SANITIZE_ADDRESS__)
        rlimit lower = _before;
        lower.rlim_cur = std::min(bytes, _before.rlim_cur);
        ::setrlimit(RLIMIT_AS, &lower);
#endif
    }
    Memory_Limit(const Memory_Limit&) = delete;
    Memory_Limit& operator=(const Memory_Limit&) = delete;
    ~Memory_Limit() {
        ::setrlimit(RLIMIT_AS, &_before);
    }

private:
    rlimit _before = [] {
        rlimit limit{};
        ::getrlimit(RLIMIT_AS, &limit);
        return limit;
    }();
};

TEST_F(Odd_Files, Only_A_Regular_File_Of_A_Sane_Size_Is_Read_And_Nothing_Waits) {
    const Memory_Limit limit(rlim_t{4} << 30);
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
