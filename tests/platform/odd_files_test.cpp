// What stands in the data folder in place of a file: a pipe that nobody writes to, a folder, a link to
// a device that never ends, a link to nothing, a file too large to have been saved here.
#include "platform/desktop/posix/data_folder.h"
#include "platform/desktop/posix/system.h"
#include "support/fake_services.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
};

struct Odd_Files : testing::Test {
    fake::Temporary_Folder temporary;
    fs::path path = temporary.Path() / "File_Profile.txt";
    fake::Log log;
};

TEST_F(Odd_Files, Only_A_Regular_File_Of_A_Sane_Size_Is_Read_And_Nothing_Waits) {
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
    for (const auto& [kind, make] : odd_files) {
        SCOPED_TRACE(kind);
        fs::remove_all(lock);
        fs::remove_all(lock.string() + ".damaged");
        log.lines.clear();
        make(lock);
        const bool is_large = fs::is_regular_file(fs::symlink_status(lock));
        {
            const Data_Folder folder(temporary.Path(), log);
            EXPECT_THROW(Data_Folder(temporary.Path(), log), Folder_In_Use);
        }
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
        if (is_large) {
            // Only its name counts, never its content.
            EXPECT_EQ(fs::file_size(lock), largest_file + 1);
            EXPECT_THAT(log.lines, testing::IsEmpty());
        } else {
            EXPECT_TRUE(fs::exists(fs::symlink_status(lock.string() + ".damaged")));
            EXPECT_THAT(log.lines, ElementsAre(HasSubstr(lock.string() + " was not a file")));
        }
        // A link is never followed to make a file where it points.
        EXPECT_FALSE(fs::exists(lock.string() + ".gone"));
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
