/*
 * Follows reminders from the app through the schedule saved in the data folder to the courier, the
 * settee-reminders process that shows them on a real notification server. The app and the courier
 * share the schedule, its lock and a log in that folder, while an autostart entry outside it
 * brings the courier back at the next login. The tests close and reopen the app, cut the courier
 * off from the bus, and put odd files in the place of the shared ones. Since the courier is a
 * separate process, its effects are polled for and not expected at once.
 */
#include "session/services.h"

#include <QDir>
#include <QProcess>

#include <sys/file.h>
#include <sys/stat.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using session::Eventually;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Every file of a folder by name, with its content.
std::map<std::string, std::string> Files_Of(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& each : std::filesystem::directory_iterator(folder)) {
        files[each.path().filename()] = platform::desktop::Read_File(each.path()).text;
    }
    return files;
}

class Reminders : public session::Services {
protected:
    void Schedule(int id, std::chrono::milliseconds from_now, const std::string& body = "Come and sit") {
        // The tens of the id give the kind, so 10, 11 and 12 are all of kind 1 and 20 is of kind
        // 2. A negative time from now makes a reminder that is already overdue.
        app->Schedule({id, id / 10, "Reminder " + std::to_string(id), body, clock.Now() + from_now});
    }
    void Allow() {
        app->Request_Permission();
        sheets.allow();
    }

    // Read from the process list, since trying the courier's lock could turn one away.
    [[nodiscard]] int Count_Couriers() const {
        // The copy of the courier in this test's own folder is the one compared with, so couriers
        // of other tests or of an installed app do not count. A process that has ended meanwhile,
        // or whose link may not be read, gives an empty path and no exception.
        return static_cast<int>(std::ranges::count_if(std::filesystem::directory_iterator("/proc"), [this](auto& each) {
            std::error_code ignored;
            return std::filesystem::read_symlink(each.path() / "exe", ignored) == programs / "settee-reminders";
        }));
    }
    [[nodiscard]] QFileInfoList Autostart_Entries() const {
        return QDir(temporary.Path() / "autostart").entryInfoList({"*.desktop"});
    }
    [[nodiscard]] bool Await_Received(std::size_t count) {
        // Counts all that was ever shown, so a reminder that has since been dismissed still
        // counts.
        return Eventually([&] { return dunst->Get_Received().size() >= count; });
    }
    [[nodiscard]] bool Await_Couriers(int count) const {
        return Eventually([&] { return Count_Couriers() == count; });
    }
    // As the app does when it closes, but with no bus for the courier, which so ends as at a logout.
    void Close_App_And_Log_Out() {
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        Close_App();
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        // No courier runs before it has started either, so the line in its log is what proves that
        // it ran and ended. This needs a permitted schedule with a reminder in it, or the wait
        // runs out.
        ASSERT_TRUE(Eventually([&] { return !Courier_Log().empty() && Count_Couriers() == 0; }));
    }
    void Log_In() const {
        ASSERT_THAT(Autostart_Entries(), testing::SizeIs(1));
        const QString entry = Autostart_Entries().front().filePath();
        // The validator prints nothing for a valid entry. The data folder's name, with its quotes,
        // percent sign and line break, has to be escaped in the entry for that.
        EXPECT_EQ(session::Run("desktop-file-validate", {entry}), "");
        // What the courier says goes to nowhere: gio's pipe would take it only while gio runs.
        QProcess launch;
        launch.setStandardOutputFile(QProcess::nullDevice());
        launch.setStandardErrorFile(QProcess::nullDevice());
        launch.start("gio", {"launch", entry});
        ASSERT_TRUE(launch.waitForFinished());
        EXPECT_EQ(launch.exitCode(), 0);
    }
    [[nodiscard]] std::string Courier_Log() const { return platform::desktop::Read_File(data / "reminders.log").text; }

    // Starts after the base fixture has opened the app, and ends before the app is closed, as
    // members of a derived class go first. It is optional so that a test can take the server away
    // and bring it back.
    std::optional<session::Dunst> dunst{std::in_place};
};

TEST_F(Reminders, One_arrives_on_time_after_the_app_has_closed_and_a_click_opens_the_app) {
    Install_Script("settee");
    Allow();
    // Read before Schedule reads the clock itself, so the reminder's own time is no earlier than
    // this one and the check below holds to the last tick.
    const auto due = clock.Now() + 700ms;
    Schedule(12, 700ms, "<b>Tea</b> & cake");
    Close_App();

    ASSERT_TRUE(Await_Received(1));
    EXPECT_GE(clock.Now(), due);
    EXPECT_NO_THROW(platform::desktop::Data_Folder(data, log)) << "the courier must not hold the folder's lock";
    // With the last reminder shown, a login has nothing left to do, so the entry is gone while the
    // notification still stands. The courier stays for the click and ends after it.
    EXPECT_TRUE(Eventually([&] { return Autostart_Entries().empty() && dunst->Count_Shown() == 1; }));

    dunst->Click();
    // The app is closed, so the click starts the script in its place. The data folder arrives as
    // one argument although its name has a line break, which is why it spans two lines here.
    EXPECT_EQ(Await_Arguments("settee"),
              "--data\n" + data.string() + "\n--reminder\n12\n--settings\n/my settings.json\n");
    EXPECT_TRUE(Await_Couriers(0));
    // The body is sent with its markup escaped, so that the server shows <b> as text and does not
    // turn it into bold.
    EXPECT_THAT(dunst->Get_Received(), ElementsAre("Reminder 12|&lt;b&gt;Tea&lt;/b&gt; &amp; cake"));
    EXPECT_EQ(Courier_Log(), "");
}

TEST_F(Reminders, A_login_shows_the_newest_missed_one_of_each_kind_and_only_once) {
    Allow();
    // Of kind 1, number 11 was missed an hour ago and number 10 a day before that, so 11 alone is
    // shown. Number 12 is still to come, which keeps the autostart entry for the second login.
    // Number 20 is shown however old it is, being the only one of kind 2.
    Schedule(11, -1h);
    Schedule(10, -25h);
    Schedule(12, 23h);
    Schedule(20, -100h);
    Close_App_And_Log_Out();
    EXPECT_EQ(Courier_Log(), "settee: there is no session bus, so reminders cannot be shown\n");

    Log_In();
    ASSERT_TRUE(Await_Received(2));
    Log_In();
    // Of the two couriers launched one remains, waiting for number 12. The second login must not
    // show 11 and 20 again, which the list at the end checks.
    EXPECT_TRUE(Await_Couriers(1));

    // Every start of the app does this.
    Open_App();
    // The permission was given before the app was closed, so it has to come back from the data
    // folder.
    EXPECT_TRUE(app->Is_Permitted());
    app->Cancel_All_Displayed();
    app->Cancel_All_Scheduled();
    // The courier ends once nothing is shown and nothing is scheduled, so both have to be
    // cancelled.
    EXPECT_TRUE(Await_Couriers(0));
    EXPECT_EQ(dunst->Count_Shown(), 0);
    EXPECT_THAT(Autostart_Entries(), IsEmpty());
    EXPECT_THAT(dunst->Get_Received(), ElementsAre(HasSubstr("11"), HasSubstr("20")));
}

TEST_F(Reminders, A_sleeping_courier_follows_the_schedule_and_a_running_app_hears_the_click) {
    bool has_heard = false;
    QObject::connect(&*app, &platform::desktop::Desktop_Notifications::clicked, [&] { has_heard = true; });
    Allow();
    Schedule(10, 1h);
    Schedule(20, 1h);
    ASSERT_TRUE(Await_Couriers(1));

    // The same id replaces the reminder due in an hour. The courier is already asleep until then,
    // so it has to notice the new schedule and wake for the earlier time.
    Schedule(10, 200ms, "Sooner");
    app->Cancel(20);
    ASSERT_TRUE(Await_Received(1));
    ASSERT_TRUE(Eventually([&] { return dunst->Count_Shown() == 1; }));
    dunst->Click();
    // The app is still open, so the click has to reach it as a signal; no script stands ready to
    // be started in its place.
    EXPECT_TRUE(Eventually([&] { return has_heard; }));
    EXPECT_TRUE(Await_Couriers(0));
    EXPECT_THAT(dunst->Get_Received(), ElementsAre("Reminder 10|Sooner"));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Reminders, Nothing_runs_without_the_permission_and_what_fell_due_meanwhile_is_dropped) {
    // Both are kept without the permission. When it is given later, number 10 is already past and
    // is dropped, while number 20 still lies ahead.
    Schedule(10, -1s);
    Schedule(20, 1h);
    Close_App();
    EXPECT_EQ(Count_Couriers(), 0);
    EXPECT_THAT(Autostart_Entries(), IsEmpty());

    Open_App();
    EXPECT_FALSE(app->Is_Permitted());
    Allow();
    Schedule(30, 0s);
    // Once number 30 has arrived, a courier has run since the permission was given, so the absence
    // of number 10 at the end means that it was dropped and not that it is late.
    ASSERT_TRUE(Await_Received(1));
    // Number 20 is still waiting, so the entry for the next login has to stay.
    EXPECT_THAT(Autostart_Entries(), testing::SizeIs(1));

    // Taking the permission back closes what is shown, ends the courier and removes the entry,
    // though number 20 is not yet due.
    app->Set_Permitted(false);
    EXPECT_TRUE(Await_Couriers(0));
    EXPECT_EQ(dunst->Count_Shown(), 0);
    EXPECT_THAT(Autostart_Entries(), IsEmpty());
    EXPECT_THAT(dunst->Get_Received(), ElementsAre(HasSubstr("30")));
}

TEST_F(Reminders, One_waits_for_a_server_that_starts_late) {
    dunst.reset();
    Allow();
    Schedule(10, 0s);
    // Both sides have to have met the missing server before the second reminder is scheduled, so
    // that a repeated complaint would show as a second line.
    ASSERT_TRUE(Eventually([&] { return !log.lines.empty() && !Courier_Log().empty(); }));
    Schedule(20, 0s);

    // A new server begins with an empty record, so the two awaited below were both shown by this
    // one. They are of different kinds, and neither takes the place of the other.
    dunst.emplace();
    ASSERT_TRUE(Await_Received(2));
    ASSERT_TRUE(Eventually([&] { return dunst->Count_Shown() == 2; }));
    dunst->Dismiss_All();
    EXPECT_TRUE(Await_Couriers(0));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("no notification server")));
    EXPECT_EQ(std::ranges::count(Courier_Log(), '\n'), 1);
}

TEST_F(Reminders, A_schedule_that_cannot_be_saved_repeats_nothing) {
    Allow();
    Schedule(10, 0s);
    Close_App_And_Log_Out();
    // A folder cannot be opened for writing as a file, so the courier cannot save that it has
    // shown the reminder. It has to remember that by itself, or it would find number 10 due again
    // and again.
    std::filesystem::create_directory(data / "reminders.json.tmp");

    Log_In();
    ASSERT_TRUE(Eventually([&] { return dunst->Count_Shown() == 1; }));
    dunst->Dismiss_All();
    EXPECT_TRUE(Await_Couriers(0));
    EXPECT_THAT(dunst->Get_Received(), testing::SizeIs(1));
}

TEST_F(Reminders, The_autostart_entry_of_a_deleted_data_folder_removes_itself) {
    Allow();
    Schedule(10, 1h);
    Close_App_And_Log_Out();
    std::filesystem::remove_all(data);

    Log_In();
    // The entry lies outside the data folder and so outlives it. The courier that it starts has to
    // remove it and end, and must not create the folder anew for a log or a lock.
    EXPECT_TRUE(Eventually([&] { return Autostart_Entries().empty() && Count_Couriers() == 0; }));
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST_F(Reminders, Arrive_with_a_pipe_and_links_in_place_of_the_schedule_and_its_locks) {
    Close_App();
    for (const char* name : {"reminders.json", "reminders.lock", "reminders.json.tmp", "reminders.log"}) {
        // A pipe opened for reading waits for a writer, and /dev/zero has no end, so a program
        // that took either for a plain file could hang. The call fails if the name is already
        // taken, hence the app is closed first and the result is asserted.
        ASSERT_EQ(::mkfifo((data / name).c_str(), 0600), 0);
    }
    std::filesystem::create_symlink("/dev/zero", data / "reminders.running");
    Open_App();
    Allow();
    Schedule(12, 300ms);
    Close_App();
    ASSERT_TRUE(Await_Received(1));
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("reminders.json is a pipe, not a file")));
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("reminders.log was not a file")));
    for (const char* name : {"reminders.json", "reminders.lock", "reminders.running", "reminders.log"}) {
        // The status is that of the name itself, so a link to a regular file would not pass.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(data / name))) << name;
    }
    // What stood in the way is moved aside under a new name and not deleted.
    EXPECT_TRUE(std::filesystem::is_fifo(data / "reminders.json.tmp.damaged-1"));
}

TEST_F(Reminders, Their_log_is_begun_anew_as_a_file_of_the_data_folder_and_never_where_a_link_points) {
    namespace fs = std::filesystem;
    const fs::path notes = temporary.Path() / "notes.txt";
    const std::string kept(19'000, 'n');
    std::ofstream(notes) << kept;
    const fs::path gone = temporary.Path() / "gone";
    const fs::path log_file = data / "reminders.log";
    // A second name, as a backup's hard link gives one, keeps the file as it was, and is no damage.
    const std::vector<std::tuple<std::string_view, std::function<void()>, bool>> odd_logs{
        {"a link to a file elsewhere", [&] { fs::create_symlink(notes, log_file); }, true},
        {"a link to nothing", [&] { fs::create_symlink(gone, log_file); }, true},
        {"a second name of a file elsewhere", [&] { fs::create_hard_link(notes, log_file); }, false},
    };
    Allow();
    int id = 0;
    for (const auto& [kind, make, is_moved_aside] : odd_logs) {
        SCOPED_TRACE(kind);
        make();
        // The ids are 10, 20 and 30, so each round has a reminder and a kind of its own.
        Schedule(id += 10, 0s);
        ASSERT_TRUE(Eventually([&] { return dunst->Count_Shown() == 1; }));
        dunst->Dismiss_All();
        // The log is looked at only after the courier has ended, when nothing writes to it any
        // more.
        ASSERT_TRUE(Await_Couriers(0));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(log_file)));
        // A count of one shows that the log no longer shares its content with the notes under a
        // second name.
        EXPECT_EQ(fs::hard_link_count(log_file), 1);
        EXPECT_EQ(Courier_Log(), "");
        const fs::path aside = log_file.string() + ".damaged-1";
        // What was moved aside is itself a link, and in the second round it points to nothing.
        // Following it would report that it does not exist, so the link's own status is asked for.
        EXPECT_EQ(fs::exists(fs::symlink_status(aside)), is_moved_aside);
        EXPECT_THAT(log.lines, testing::SizeIs(is_moved_aside ? 1 : 0));
        // Removing a link leaves its target alone, and removing a name that does not exist is no
        // error, as happens with the one aside in the third round.
        fs::remove(log_file);
        fs::remove(aside);
        log.lines.clear();
    }
    EXPECT_EQ(platform::desktop::Read_File(notes).text, kept);
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_THAT(dunst->Get_Received(), testing::SizeIs(3));
}

TEST_F(Reminders, A_snapshot_taken_while_the_courier_runs_starts_no_second_one_and_changes_nothing) {
    namespace fs = std::filesystem;
    Allow();
    Schedule(10, 1h);
    ASSERT_TRUE(Await_Couriers(1));
    const fs::path snapshot = temporary.Path() / "snapshot";
    // With -l the files are linked and not copied, so a write into one of them in place would
    // change the snapshot as well. The files keep being used under a second name from here on.
    EXPECT_EQ(session::Run("cp", {"-al", data.c_str(), snapshot.c_str()}), "");
    const auto snapshot_files = Files_Of(snapshot);
    ASSERT_THAT(snapshot_files, testing::Contains(testing::Key("reminders.running")));

    // The next start, as the app makes it.
    Close_App();
    Open_App();
    app->Cancel_All_Displayed();
    app->Cancel_All_Scheduled();
    Schedule(10, 300ms);
    ASSERT_TRUE(Await_Received(1));
    ASSERT_TRUE(Eventually([&] { return dunst->Count_Shown() == 1; }));
    // The second name of the running file must not lead the app to start another courier beside
    // the first.
    EXPECT_EQ(Count_Couriers(), 1);
    dunst->Dismiss_All();
    EXPECT_TRUE(Await_Couriers(0));
    EXPECT_THAT(dunst->Get_Received(), ElementsAre(HasSubstr("Reminder 10")));
    EXPECT_THAT(log.lines, IsEmpty());
    EXPECT_EQ(Files_Of(snapshot), snapshot_files);
    for (const auto& [name, content] : Files_Of(data)) {
        EXPECT_THAT(name, testing::Not(HasSubstr(".damaged")));
    }
}

// The window waits once, briefly, for a lock that another program holds, and then tries again without
// waiting until it is free.
TEST_F(Reminders, A_lock_held_elsewhere_holds_up_the_window_once_briefly_and_they_follow_once_it_is_free) {
    using Clock = std::chrono::steady_clock;
    using platform::desktop::File_Lock;
    Allow();
    int id = 0;
    // One lock is let go halfway through the brief wait, so the first try gets it; the other
    // outlasts the wait and needs a later try.
    for (const std::chrono::milliseconds held : {File_Lock::brief_wait / 2, 3000ms}) {
        SCOPED_TRACE(held.count());
        const bool is_held_past_wait = held > File_Lock::brief_wait;
        // A flock belongs to the opened file and not to the process, so this one keeps out the app
        // although both run in the same process.
        const platform::desktop::Descriptor lock(data / "reminders.lock", O_RDONLY | O_CREAT);
        ASSERT_EQ(::flock(lock.Get(), LOCK_EX), 0);
        // Declared after the descriptor, so it is joined before the descriptor closes, also when
        // an assertion leaves the test early.
        const std::jthread let_go([&] {
            std::this_thread::sleep_for(held);
            ::flock(lock.Get(), LOCK_UN);
        });
        Schedule(id += 10, 0s);
        const auto asked = Clock::now();
        // How long each turn of the window's event loop took, until the reminder is shown.
        std::vector<Clock::duration> turns;
        std::optional<Clock::duration> logged;
        // The record covers both rounds, so the first waits for one reminder and the second for
        // two. The loop is turned by hand, as the length of each turn is what is measured.
        while (dunst->Get_Received().size() < static_cast<std::size_t>(id / 10) && Clock::now() - asked < 30s) {
            const auto turn = Clock::now();
            QCoreApplication::processEvents();
            turns.push_back(Clock::now() - turn);
            if (!logged && !log.lines.empty()) {
                logged = Clock::now() - asked;
            }
            std::this_thread::sleep_for(5ms);
        }
        const auto received = Clock::now() - asked;
        EXPECT_GE(received, held);
        if (is_held_past_wait) {
            ASSERT_TRUE(logged);
            // The lock is held for three seconds, so a line within the first one comes from the
            // failed try and not from the end of the wait.
            EXPECT_LT(*logged, 1s);
            EXPECT_THAT(log.lines,
                        ElementsAre(HasSubstr("reminders.lock is taken, so the reminders are saved once it is free")));
        } else {
            // Had within the first wait, with nothing to say and no retry a second later.
            EXPECT_LT(received, 1s);
            EXPECT_THAT(log.lines, IsEmpty());
        }
        // Only the first try holds the window up, and it does for the brief wait at most.
        EXPECT_EQ(std::ranges::count_if(turns, [](auto turn) { return turn >= File_Lock::brief_wait * 4 / 5; }),
                  is_held_past_wait ? 1 : 0);
        EXPECT_LT(std::ranges::max(turns), File_Lock::brief_wait * 2);
        ASSERT_TRUE(Eventually([&] { return dunst->Count_Shown() == 1; }));
        dunst->Dismiss_All();
        ASSERT_TRUE(Await_Couriers(0));
        log.lines.clear();
    }
    EXPECT_THAT(dunst->Get_Received(), ElementsAre(HasSubstr("Reminder 10"), HasSubstr("Reminder 20")));
}

TEST(Saved_Schedule, A_damaged_one_is_refused) {
    const std::string head = R"({"permitted":true,"settings_file":"","withdrawals":0,"reminders":)";
    // The same beginning is accepted with an empty list, so the refusals below that build on it
    // are due to what is added: nothing, a number for the list, a number for a reminder, and a
    // word for the time.
    EXPECT_TRUE(platform::desktop::Parse_Schedule(head + "[]}"));
    for (const std::string& text : {std::string(), std::string("[]"), head, head + "7}", head + "[7]}",
                                    head + R"([{"id":1,"kind":1,"title":"","body":"","at":"noon"}]})"}) {
        EXPECT_FALSE(platform::desktop::Parse_Schedule(text)) << text;
    }
}

TEST(Saved_Schedule, A_text_that_is_not_utf8_is_saved_so_that_the_schedule_reads_back) {
    // The three bytes after "Tea" encode half of a surrogate pair, which UTF-8 does not allow.
    // Each of them is replaced on its own, hence three marks, and the single \xFF gives one.
    const platform::desktop::Schedule schedule{
        .permitted = true, .reminders = {{.id = 1, .kind = 2, .title = "Tea\xED\xB0\x80", .body = "cake\xFF"}}};
    const auto read = platform::desktop::Parse_Schedule(platform::desktop::To_Json(schedule));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->reminders.at(0).title, "Tea\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(read->reminders.at(0).body, "cake\uFFFD");
}

} // namespace
