/*
 * Drives Write_File in a real temporary folder, first over a disk table in which one chosen call
 * fails, then with leftovers, hard links and odd things standing at the ".tmp" name. Save_Failing
 * puts the old text in place, saves the new one through that table and notes the calls it makes,
 * so that a test can record their order once and then fail each position in turn. The outcome is
 * read from the returned failure, which is empty after a good save, and from the saved text, the
 * count of folder entries and the log.
 */
#include "platform/desktop/posix/data_folder.h"
#include "support/fake_services.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <climits>
#include <fstream>
#include <tuple>

namespace {

using namespace platform::desktop;
using platform::Save_Problem;
using platform::Save_Trouble;
namespace fs = std::filesystem;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view old_text = "what the couple had saved before";
// Eleven bytes, which a disk that takes four at a time needs three writes for: 4, 4 and 3.
constexpr std::string_view new_text = "the new one";

// A real folder behind a disk that takes four bytes at a time and fails one chosen call.
class Safe_Save : public testing::Test {
protected:
    // The index counts calls of every kind from 0, and SIZE_MAX is one that no save reaches, so
    // that nothing fails.
    platform::Save_Failure Save_Failing(std::size_t failing_call, int error) {
        EXPECT_FALSE(Write_File(path, old_text, log));
        // The save of the old text ran on the default disk calls; the list starts empty so that
        // indices count from the new save's first call.
        calls.clear();
        const auto fails = [&](const char* call) {
            // This is what a kill before the call would leave behind.
            EXPECT_THAT(Saved(), AnyOf(old_text, new_text)) << "before " << call;
            calls.emplace_back(call);
            // Set after the check above, since reading the saved file can change errno itself.
            errno = error;
            // The call is already in the list, so its index is the size less one: with 2, the
            // third call fails.
            return calls.size() - 1 == failing_call;
        };
        const Disk_Calls real = Disk_Calls::Real();
        // Close really closes the file before it fails, so that such a round leaves no descriptor
        // open. The other calls fail in place of the real one and have no effect on the disk.
        const Disk_Calls disk{
            .open = [&](const char* name, int flags) { return fails("open") ? -1 : real.open(name, flags); },
            .write =
                [&](int file, const void* bytes, std::size_t size) {
                    // A short write is no error, so the save has to go on from the first byte that
                    // was not taken.
                    return fails("write") ? -1 : real.write(file, bytes, std::min<std::size_t>(size, 4));
                },
            .sync = [&](int file) { return fails("sync") ? -1 : real.sync(file); },
            .close = [&](int file) { return real.close(file) != 0 || fails("close") ? -1 : 0; },
            .rename = [&](const char* from, const char* to) { return fails("rename") ? -1 : real.rename(from, to); },
        };
        return Write_File(path, new_text, log, disk);
    }

    [[nodiscard]] std::string Saved() const { return Read_File(path).text; }
    // Counts whatever stands in the folder, so 1 means that no temporary file was left beside the
    // saved one.
    [[nodiscard]] auto File_Count() const {
        return std::distance(std::filesystem::directory_iterator(folder.Path()), {});
    }

    fake::Temporary_Folder folder;
    // A folder apart, so that link targets and backups don't add to File_Count.
    fake::Temporary_Folder outside;
    // Built from folder, which therefore has to be declared before it.
    std::filesystem::path path = folder.Path() / "File_Profile.txt";
    std::vector<std::string> calls;
    fake::Log log;
};

TEST_F(Safe_Save, Every_Failure_Is_Reported_And_Leaves_The_Old_File_Or_The_New) {
    // A run without a failure gives the order that the indices below rest on.
    ASSERT_FALSE(Save_Failing(SIZE_MAX, 0));
    ASSERT_THAT(calls, ElementsAre("open", "write", "write", "write", "sync", "close", "rename", "open", "sync"));
    const std::size_t call_count = calls.size();
    // open is 0, the writes are 1 to 3, sync is 4 and close 5. After the rename, 7 and 8 open and
    // sync the folder itself.
    const std::size_t rename_call = 6;
    const std::string temporary = path.string() + ".tmp";

    for (std::size_t failing_call = 0; failing_call < call_count; ++failing_call) {
        SCOPED_TRACE(failing_call);
        // Each failure names the file that failed.
        const std::string failed = failing_call < rename_call    ? "write " + temporary + ":"
                                   : failing_call == rename_call ? path.string() + " with " + temporary + ":"
                                                                 : "sync " + folder.Path().string() + ":";
        // And says what the couple could do about it.
        for (const auto& [error, words, trouble] : {std::tuple{ENOSPC, "No space left", Save_Trouble::Disk_Full},
                                                    {EDQUOT, "quota exceeded", Save_Trouble::Disk_Full},
                                                    {EACCES, "Permission denied", Save_Trouble::Not_Writable},
                                                    {EROFS, "Read-only file system", Save_Trouble::Not_Writable},
                                                    {EIO, "Input/output error", Save_Trouble::Other}}) {
            EXPECT_THAT(Save_Failing(failing_call, error),
                        testing::Optional(testing::AllOf(
                            testing::Field(&Save_Problem::reason, testing::AllOf(HasSubstr(failed), HasSubstr(words))),
                            testing::Field(&Save_Problem::trouble, trouble))));
            // The rename is the switch. A failure at 7 or 8 is still reported, though the new text
            // is already in place.
            EXPECT_EQ(Saved(), failing_call <= rename_call ? old_text : new_text);
            EXPECT_EQ(File_Count(), 1);
        }
    }
}

TEST_F(Safe_Save, An_Interrupted_Write_Is_Taken_Up_Again) {
    // Index 2 is the second write, when four bytes are through and seven are left. EINTR must lead
    // to another try, not to a failure.
    EXPECT_FALSE(Save_Failing(2, EINTR));
    EXPECT_EQ(Saved(), new_text);
}

TEST_F(Safe_Save, What_A_Killed_Save_Left_Behind_Does_Not_Reach_The_Next) {
    // The leftover has 32 bytes and the new text 11, so writing over it without emptying it would
    // leave a tail of 21 old bytes.
    std::ofstream(path.string() + ".tmp") << old_text;
    EXPECT_FALSE(Write_File(path, new_text, log));
    EXPECT_EQ(Saved(), new_text);
    EXPECT_EQ(File_Count(), 1);
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

// A backup that keeps unchanged files as hard links names them a second time, and keeps them as they were.
TEST_F(Safe_Save, A_Second_Name_That_A_Backup_Gave_The_File_Keeps_What_It_Held) {
    // First the saved file has a second name, then a leftover temporary one. Both names share one
    // content, so writing into either in place would change the backup too.
    for (const fs::path& named : {path, fs::path(path.string() + ".tmp")}) {
        SCOPED_TRACE(named.filename());
        std::ofstream(named) << old_text;
        fs::create_hard_link(named, outside.Path() / named.filename());
        EXPECT_FALSE(Write_File(path, new_text, log));
        EXPECT_EQ(Saved(), new_text);
        EXPECT_EQ(Read_File(outside.Path() / named.filename()).text, old_text);
        EXPECT_EQ(fs::hard_link_count(path), 1);
    }
    EXPECT_EQ(File_Count(), 1);
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

// Binding creates the entry in the file system, and it stays there after the descriptor is closed.
void Make_Socket(const fs::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // Strictly less, to leave room for the closing zero. The copy below adds none and relies on
    // the zeroed array.
    ASSERT_LT(path.native().size(), sizeof(address.sun_path));
    path.native().copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(socket);
}

TEST_F(Safe_Save, What_Else_Stands_At_The_Temporary_Name_Is_Moved_Aside_And_The_Save_Goes_Through) {
    const fs::path temporary = path.string() + ".tmp";
    const fs::path elsewhere = outside.Path() / "notes.txt";
    const std::string notes(19'000, 'n');
    std::ofstream(elsewhere) << notes;
    const std::vector<std::pair<std::string_view, std::function<void()>>> odd_things{
        {"a folder", [&] { fs::create_directory(temporary); }},
        {"a link to a file elsewhere", [&] { fs::create_symlink(elsewhere, temporary); }},
        {"a link to nothing", [&] { fs::create_symlink(outside.Path() / "gone", temporary); }},
        {"a socket", [&] { Make_Socket(temporary); }},
        {"a pipe that nobody reads", [&] { ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0); }},
    };
    int kept = 0;
    for (const auto& [kind, make] : odd_things) {
        SCOPED_TRACE(kind);
        make();
        // Asks about the entry itself, not what a link leads to, so that the same kind can be
        // looked for at the new name.
        const fs::file_type type = fs::symlink_status(temporary).type();
        // Each round saves a different text, so that the result of the round before cannot pass
        // for this one's.
        EXPECT_EQ(Write_File(path, std::string(new_text) + std::string(kind), log), std::nullopt);
        EXPECT_EQ(Saved(), std::string(new_text) + std::string(kind));
        // Nothing kept aside is replaced, so the number rises with each round, from 1 to 5.
        const std::string aside = temporary.string() + ".damaged-" + std::to_string(++kept);
        EXPECT_EQ(fs::symlink_status(aside).type(), type);
        // Plain exists follows links and would miss one to nothing that still stood there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        EXPECT_THAT(log.lines, ElementsAre(temporary.string() + " was not a file and was moved to " + aside));
        log.lines.clear();
    }
    // The save neither wrote through the first link nor created the file that the second one
    // names.
    EXPECT_EQ(Read_File(elsewhere).text, notes);
    EXPECT_FALSE(fs::exists(outside.Path() / "gone"));
}

TEST_F(Safe_Save, What_Cannot_Be_Moved_Aside_From_The_Temporary_Name_Is_Logged_And_The_Save_Fails) {
    // A name that has just room for the temporary file's, and none for a name to keep it aside under.
    const fs::path longest = folder.Path() / std::string(NAME_MAX - std::string_view(".tmp").size(), 'p');
    // Where NAME_MAX is 255, the name has 251 letters and this one 255, so even ".damaged-1" would
    // go ten past the limit.
    const fs::path temporary = longest.string() + ".tmp";
    fs::create_directory(temporary);
    EXPECT_THAT(Write_File(longest, new_text, log),
                testing::Optional(testing::Field(&Save_Problem::reason, HasSubstr("write " + temporary.string()))));
    EXPECT_THAT(log.lines, ElementsAre("cannot move aside " + temporary.string() + ": File name too long"));
    // The folder that stood in the way is still there, and nothing was saved under the real name.
    EXPECT_TRUE(fs::is_directory(temporary));
    EXPECT_FALSE(fs::exists(longest));
}

} // namespace
