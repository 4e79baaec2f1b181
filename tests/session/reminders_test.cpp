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

class Reminders : public session::Services {
protected:
    void Schedule(int id, std::chrono::milliseconds from_now, const std::string& body = "Come and sit") {
        app->Schedule({id, id / 10, "Reminder " + std::to_string(id), body, clock.Now() + from_now});
    }
    void Allow() {
        app->Request_Permission();
        sheets.allow();
    }

    // Read from the process list, since trying the courier's lock could turn one away.
    [[nodiscard]] int Count_Couriers() const {
        return static_cast<int>(std::ranges::count_if(std::filesystem::directory_iterator("/proc"), [this](auto& each) {
            std::error_code ignored;
            return std::filesystem::read_symlink(each.path() / "exe", ignored) == programs / "settee-reminders";
        }));
    }
    [[nodiscard]] QFileInfoList Autostart_Entries() const {
        return QDir(temporary.Path() / "autostart").entryInfoList({"*.desktop"});
    }
    [[nodiscard]] bool Await_Received(std::size_t count) {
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
        ASSERT_TRUE(Eventually([&] { return !Courier_Log().empty() && Count_Couriers() == 0; }));
    }
    void Log_In() const {
        ASSERT_THAT(Autostart_Entries(), testing::SizeIs(1));
        const QString entry = Autostart_Entries().front().filePath();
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

    std::optional<session::Dunst> dunst{std::in_place};
};

TEST_F(Reminders, One_arrives_on_time_after_the_app_has_closed_and_a_click_opens_the_app) {
    Install_Script("settee");
    Allow();
    const auto due = clock.Now() + 700ms;
    Schedule(12, 700ms, "<b>Tea</b> & cake");
    Close_App();

    ASSERT_TRUE(Await_Received(1));
    EXPECT_GE(clock.Now(), due);
    EXPECT_NO_THROW(platform::desktop::Data_Folder(data, log)) << "the courier must not hold the folder's lock";
    EXPECT_TRUE(Eventually([&] { return Autostart_Entries().empty() && dunst->Count_Shown() == 1; }));

    dunst->Click();
    EXPECT_EQ(Await_Arguments("settee"),
              "--data\n" + data.string() + "\n--reminder\n12\n--settings\n/my settings.json\n");
    EXPECT_TRUE(Await_Couriers(0));
    EXPECT_THAT(dunst->Get_Received(), ElementsAre("Reminder 12|&lt;b&gt;Tea&lt;/b&gt; &amp; cake"));
    EXPECT_EQ(Courier_Log(), "");
}

TEST_F(Reminders, A_login_shows_the_newest_missed_one_of_each_kind_and_only_once) {
    Allow();
    Schedule(11, -1h);
    Schedule(10, -25h);
    Schedule(12, 23h);
    Schedule(20, -100h);
    Close_App_And_Log_Out();
    EXPECT_EQ(Courier_Log(), "settee: there is no session bus, so reminders cannot be shown\n");

    Log_In();
    ASSERT_TRUE(Await_Received(2));
    Log_In();
    EXPECT_TRUE(Await_Couriers(1));

    // Every start of the app does this.
    Open_App();
    EXPECT_TRUE(app->Is_Permitted());
    app->Cancel_All_Displayed();
    app->Cancel_All_Scheduled();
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

    Schedule(10, 200ms, "Sooner");
    app->Cancel(20);
    ASSERT_TRUE(Await_Received(1));
    ASSERT_TRUE(Eventually([&] { return dunst->Count_Shown() == 1; }));
    dunst->Click();
    EXPECT_TRUE(Eventually([&] { return has_heard; }));
    EXPECT_TRUE(Await_Couriers(0));
    EXPECT_THAT(dunst->Get_Received(), ElementsAre("Reminder 10|Sooner"));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Reminders, Nothing_runs_without_the_permission_and_what_fell_due_meanwhile_is_dropped) {
    Schedule(10, -1s);
    Schedule(20, 1h);
    Close_App();
    EXPECT_EQ(Count_Couriers(), 0);
    EXPECT_THAT(Autostart_Entries(), IsEmpty());

    Open_App();
    EXPECT_FALSE(app->Is_Permitted());
    Allow();
    Schedule(30, 0s);
    ASSERT_TRUE(Await_Received(1));
    EXPECT_THAT(Autostart_Entries(), testing::SizeIs(1));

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
    ASSERT_TRUE(Eventually([&] { return !log.lines.empty() && !Courier_Log().empty(); }));
    Schedule(20, 0s);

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
    EXPECT_TRUE(Eventually([&] { return Autostart_Entries().empty() && Count_Couriers() == 0; }));
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST_F(Reminders, Arrive_with_a_pipe_and_links_in_place_of_the_schedule_and_its_locks) {
    Close_App();
    for (const char* name : {"reminders.json", "reminders.lock", "reminders.json.tmp", "reminders.log"}) {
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
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(data / name))) << name;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(data / "reminders.json.tmp.damaged-1"));
}

TEST_F(Reminders, Their_log_is_written_only_as_a_file_of_the_data_folder_and_never_where_a_link_points) {
    namespace fs = std::filesystem;
    const fs::path notes = temporary.Path() / "notes.txt";
    const std::string kept(19'000, 'n');
    std::ofstream(notes) << kept;
    const fs::path gone = temporary.Path() / "gone";
    const fs::path log_file = data / "reminders.log";
    const std::vector<std::pair<std::string_view, std::function<void()>>> links{
        {"a link to a file elsewhere", [&] { fs::create_symlink(notes, log_file); }},
        {"a link to nothing", [&] { fs::create_symlink(gone, log_file); }},
        {"a second name of a file elsewhere", [&] { fs::create_hard_link(notes, log_file); }},
    };
    Allow();
    int id = 0;
    for (const auto& [kind, make] : links) {
        SCOPED_TRACE(kind);
        make();
        Schedule(id += 10, 0s);
        ASSERT_TRUE(Eventually([&] { return dunst->Count_Shown() == 1; }));
        dunst->Dismiss_All();
        ASSERT_TRUE(Await_Couriers(0));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(log_file)));
        EXPECT_EQ(fs::hard_link_count(log_file), 1);
        EXPECT_TRUE(fs::exists(fs::symlink_status(log_file.string() + ".damaged-" + std::to_string(id / 10))));
        fs::remove(log_file);
    }
    EXPECT_EQ(platform::desktop::Read_File(notes).text, kept);
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_THAT(dunst->Get_Received(), testing::SizeIs(3));
}

TEST_F(Reminders, A_lock_held_elsewhere_holds_up_no_window_and_they_follow_once_it_is_free) {
    const platform::desktop::Descriptor lock(data / "reminders.lock", O_RDWR | O_CREAT);
    ASSERT_EQ(::flock(lock.Get(), LOCK_EX), 0);
    const std::jthread let_go([&] {
        std::this_thread::sleep_for(3s);
        ::flock(lock.Get(), LOCK_UN);
    });
    Allow();
    Schedule(12, 0s);
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_TRUE(Eventually([&] { return !log.lines.empty(); }));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
    EXPECT_THAT(log.lines,
                ElementsAre(HasSubstr("reminders.lock is taken, so the reminders are saved once it is free")));
    EXPECT_EQ(Count_Couriers(), 0);

    ASSERT_TRUE(Await_Received(1));
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 3s);
    EXPECT_THAT(dunst->Get_Received(), ElementsAre(HasSubstr("Reminder 12")));
    EXPECT_THAT(log.lines, testing::SizeIs(1));
}

TEST(Saved_Schedule, A_damaged_one_is_refused) {
    const std::string head = R"({"permitted":true,"settings_file":"","withdrawals":0,"reminders":)";
    EXPECT_TRUE(platform::desktop::Parse_Schedule(head + "[]}"));
    for (const std::string& text : {std::string(), std::string("[]"), head, head + "7}", head + "[7]}",
                                    head + R"([{"id":1,"kind":1,"title":"","body":"","at":"noon"}]})"}) {
        EXPECT_FALSE(platform::desktop::Parse_Schedule(text)) << text;
    }
}

TEST(Saved_Schedule, A_text_that_is_not_utf8_is_saved_so_that_the_schedule_reads_back) {
    const platform::desktop::Schedule schedule{
        .permitted = true, .reminders = {{.id = 1, .kind = 2, .title = "Tea\xED\xB0\x80", .body = "cake\xFF"}}};
    const auto read = platform::desktop::Parse_Schedule(platform::desktop::To_Json(schedule));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->reminders.at(0).title, "Tea\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(read->reminders.at(0).body, "cake\uFFFD");
}

} // namespace
