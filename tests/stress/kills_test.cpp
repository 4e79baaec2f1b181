// A process that starts the app and keeps changing the profile is killed at random moments, and sometimes
// finds the disk full. Each start after it must load the profile as it stood just before or just after the change that
// was under way, from the profile itself rather than from its copy.
#include "platform/desktop/posix/data_folder.h"
#include "progress/streak/master_streak.h"
#include "stores/profile/database_profile.h"
#include "stress/run_size.h"
#include "support/fake_phone.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace {

using namespace settee;

// One day a change: the profile's logged days grow by one.
std::string Day(int number) {
    return fake::Format_Time(fake::Parse_Time("2000-01-01 12:00:00") + std::chrono::days(number));
}

int Logged_Days(Database_Profile& profile) {
    int days = 0;
    for (const auto& run : profile.Get_List_Date_Logged()) {
        days += static_cast<int>(run->lststr_Value.size());
    }
    return days;
}

// What a child tells its parent, in order: the days it found at its start, then the number of each change
// as it begins one.
struct Child {
    pid_t id = -1;
    int reports = -1;

    [[nodiscard]] std::vector<int> Read_All() const {
        std::vector<int> numbers;
        int number = 0;
        while (::read(reports, &number, sizeof number) == sizeof number) {
            numbers.push_back(number);
        }
        return numbers;
    }
};

// Starts the app on the folder, and logs the days after those it found, without end. With a disk limit,
// no file may grow beyond that many bytes more than the profile's size at the start.
Child Start_Saving(const std::filesystem::path& folder, std::uint64_t seed, std::optional<long> disk_room) {
    int ends[2];
    if (::pipe(ends) != 0) {
        throw std::runtime_error("no pipe");
    }
    Child child{::fork(), ends[0]};
    if (child.id != 0) {
        ::close(ends[1]);
        return child;
    }
    ::close(ends[0]);
    const auto report = [&](int number) {
        if (::write(ends[1], &number, sizeof number) != sizeof number) {
            ::_exit(2);
        }
    };
    fake::Log log;
    platform::desktop::Data_Folder files(folder, log);
    fake::Phone phone(&files);
    phone.seed = seed;
    phone.Skip_Welcome();
    phone.Start();
    auto& profile = phone.Get<Database_Profile>();
    int day = Logged_Days(profile);
    report(day);
    if (disk_room) {
        std::signal(SIGXFSZ, SIG_IGN);
        const auto size = static_cast<rlim_t>(std::filesystem::file_size(folder / "File_Profile.txt") + *disk_room);
        const rlimit limit{size, size};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    while (true) {
        report(++day);
        phone.Get<Master_Streak>().Try_Add_New_Date_To_Latest_Streak_Set(Day(day));
    }
}

TEST(Kills, TheProfileAlwaysLoadsAsItStoodBeforeOrAfterTheInterruptedChange) {
    const long kills = stress::Run_Size("SETTEE_KILLS", 25);
    std::mt19937_64 random(stress::Seed());
    fake::Temporary_Folder folder;

    int before = 0;
    int after = 0;
    for (long kill = 0; kill <= kills; ++kill) {
        SCOPED_TRACE("at kill " + std::to_string(kill));
        // Now and then the disk is full, and then nothing that is changed reaches it.
        const bool is_full = kill % 7 == 6;
        // Every third kill comes while the app starts, which saves too; the others while it changes the profile.
        const bool while_starting = kill % 3 == 1;
        const Child child = Start_Saving(folder.Path(), random(), is_full ? std::optional<long>(16) : std::nullopt);
        int found = 0;
        if (!while_starting) {
            ASSERT_EQ(::read(child.reports, &found, sizeof found), static_cast<ssize_t>(sizeof found));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (while_starting ? 100'000 : 30'000)));
        ::kill(child.id, SIGKILL);
        int status = 0;
        ::waitpid(child.id, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended on its own";
        std::vector<int> reports = child.Read_All();
        ::close(child.reports);
        if (while_starting) {
            if (reports.empty()) {
                continue;
            }
            found = reports.front();
            reports.erase(reports.begin());
        }
        ASSERT_THAT(found, testing::AnyOf(before, after));

        // On a full disk, no change has reached it.
        if (!is_full && !reports.empty()) {
            before = reports.back() - 1;
            after = reports.back();
        } else {
            before = after = found;
        }
    }
    EXPECT_GT(after, kills) << "too few changes were made to tell anything";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
    }
}

} // namespace
