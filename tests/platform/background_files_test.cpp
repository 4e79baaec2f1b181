/*
 * Checks a file layer that returns from Write before the disk has finished, with a disk that hangs
 * and one that fails.
 */
#include "platform/desktop/posix/background_files.h"

#include "support/fake_services.h"

#include <latch>

namespace {

using platform::desktop::Background_Files;

// A disk whose first write hangs until it is let go.
class Slow_Files final : public platform::Files {
public:
    [[nodiscard]] bool Exists(std::string_view) const override { return false; }
    [[nodiscard]] platform::Read_Result Read(std::string_view) const override { return {}; }
    [[nodiscard]] platform::Failure Rename(std::string_view, std::string_view) override { return "unused"; }
    [[nodiscard]] platform::Save_Failure Write(std::string_view, std::string_view content) override {
        // Only the first write signals and blocks; later ones go straight through.
        if (written.empty()) {
            began.count_down();
            let_go.wait();
        }
        written.emplace_back(content);
        return std::nullopt;
    }

    std::latch began{1};
    std::latch let_go{1};
    std::vector<std::string> written;
};

TEST(Background_Files, A_Slow_Disk_Holds_Nobody_Up_And_Gets_The_Last_Content_Before_The_End) {
    Slow_Files disk;
    {
        Background_Files files(disk);
        EXPECT_FALSE(files.Write("queue", "1"));
        // Without this wait, "2" could replace "1" before the disk got it. Once "1" is under way,
        // "3" replaces the waiting "2". The destructor at the end of the block finishes the last
        // write, so let_go must come first.
        disk.began.wait();
        EXPECT_FALSE(files.Write("queue", "2"));
        EXPECT_FALSE(files.Write("queue", "3"));
        disk.let_go.count_down();
    }
    EXPECT_THAT(disk.written, testing::ElementsAre("1", "3"));
}

TEST(Background_Files, Reads_See_Earlier_Writes_And_A_Failure_Comes_With_The_Next_Write) {
    fake::Files disk;
    Background_Files files(disk);
    EXPECT_FALSE(files.Write("queue", "kept"));
    EXPECT_EQ(files.Read("queue").text, "kept");

    disk.writes_fail = true;
    // The disk's failure is not known yet when this returns. The read waits for the write, so the
    // next Write can report it.
    EXPECT_FALSE(files.Write("queue", "lost"));
    EXPECT_EQ(files.Read("queue").text, "kept");
    EXPECT_TRUE(files.Write("queue", "lost too"));
}

} // namespace
