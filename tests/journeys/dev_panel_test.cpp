/*
 * Sends commands to a developer panel on a simulated phone and checks what they do. Two tables
 * pair a command with a Probe, a function that reads some state as text when called, and with the
 * text expected afterwards. A test reads the probe, sends the command and reads again. The steps
 * of a table share one phone, so each starts from what the earlier ones left, and moving one can
 * change what the next should read. Further tests cover the order of rows, Escape, the touch
 * editors, and a phone that is not listed, where the same commands must change nothing.
 */
#include "engage/names/master_portfolio.h"
#include "frame/clock/master_timer.h"
#include "home/activity/specific_activity.h"
#include "home/master_home_screen.h"
#include "journeys/journey.h"
#include "progress/streak/master_streak.h"
#include "records/info_daily.h"
#include "remote/master_online_services.h"
#include "stores/database_ab.h"
#include "stores/database_threshold.h"
#include "stores/profile/database_profile.h"
#include "support/dev_panel.h"

#include <set>

namespace {

using namespace settee;
using testing::Contains;
using Path = fake::Dev_Panel::Path;
using Probe = std::function<std::string()>;

// A command, a reading that it acts on, and what the reading is afterwards.
struct Case {
    std::string command;
    Probe probe;
    // Holds an exact text or one of the two markers below. With an exact text the reading must
    // also differ from the one before, so a step that starts at its target value fails.
    std::string after;
    // Runs before the first reading.
    std::function<void()> prepare;
};

// Two special values of `after`.
const std::string changed = "(changed)";
const std::string unchanged = "(unchanged)";

// Takes the base path by value, so one base serves for several longer paths: test / "Groups" /
// "Blue" leaves test as it was.
Path operator/(Path path, std::string caption) {
    path.push_back(std::move(caption));
    return path;
}

// Turns a typed reading into a Probe. The reader is copied into the lambda and runs at every call,
// so a Probe built before a command still reads the state after it. A bool is compared as "True"
// or "False".
template <class Read> Probe Text(Read read) {
    return [read] { return Plain(read()).text; };
}

// The tables are made of lambdas that capture the fixture, so they must not outlive it. Building a
// table sends no command, and apart from phone.device.id the values are read when a step runs.
class Dev_Panel_Journey : public Journey {
protected:
    Dev_Panel_Journey() {
        // The date steps expect exact seconds, and the test on an unlisted device compares the
        // current time across waits. A running clock would upset both.
        phone.clock.frozen = true;
        phone.Skip_Welcome();
    }

    [[nodiscard]] Database_Profile& Profile() const { return phone.Get<Database_Profile>(); }

    // In an order in which each fold is opened before its buttons are needed.
    std::vector<Case> Cases() {
        // Close comes first and leaves the panel closed; the test opens it again before the next
        // step. Folds then opens what later parts tap, and Restarts stands last because its final
        // step leaves a profile that has not passed the welcome.
        std::vector<Case> cases{{"Close", top_screen, "Canvas_Home_ThisWeek"}};
        for (const auto& part : {Folds(), Time(), Progress(), Switches(), Environment(), Screens(), Restarts()}) {
            cases.insert(cases.end(), part.begin(), part.end());
        }
        return cases;
    }

    std::vector<Case> Folds() {
        const std::pair<std::string, Path> folds[]{
            {"Time_Show_AdjustTime", {"Time", "Clock: adjust"}},
            {"Time_DateInstall_Show_AdjustTime", {"Time", "Installed: adjust"}},
            {"Time_Date_Last_Known_Date_Logged_Show_AdjustTime", {"Time", "Last launch: adjust"}},
            {"AB_Show_Test", {"A/B tests", "Current tests"}},
            {"AB_Show_Old", {"A/B tests", "Old participations"}},
            {"AB_Show_Setup", {"A/B tests", "Switches"}},
            {"RateUs_Show_Condition", {"Rating prompt", "Conditions"}},
            {"RateUs_Show_Trigger", {"Rating prompt", "Triggers"}},
            {"Score_Show_All", {"Check-ins", "Scores and their results"}},
            {"MoreInfo_Show_Setup", {"Questionnaire", "Answers"}},
            {"Personalization_Show_SectionSort", {"Personalization", "Section order rules"}},
            {"Notification_Show_Setup", {"Notifications", "Kinds"}},
            {"Client_Show_EditorTesting", {"Client settings", "Testing switches"}},
            {"Language_Show_Setup", {"Language", "Languages"}},
            {"Streak_Show_Sets", {"Streak", "Sets"}},
            {"Achievement_Show_Holder", {"Achievements", "All achievements"}},
            {"SectionView_Show_Condition", {"Section views", "Rules and verdicts"}},
            {"Data_Show_Option", {"Records", "Kinds"}},
            {"Data_Show_Actual", {"Records", "Records of the kind"}},
        };
        std::vector<Case> cases;
        for (const auto& fold : folds) {
            // The path is copied into the capture because the folds array is local and is gone by
            // the time the reading runs.
            const auto is_open = [this, path = fold.second] { return fake::Shown<bool>(panel.Row(path), "extended"); };
            cases.push_back({fold.first, Text(is_open), "True"});
        }
        return cases;
    }

    std::vector<Case> Time() {
        // Dates are read as seconds from the frozen device clock.
        const auto seconds = [this](const Probe& date) {
            // The zero point is the device time without the panel's offset. Measured against the
            // adjusted time, a shift of the clock would cancel itself out; this way a clock set
            // back by one minute reads -60.
            return Text([this, date] {
                const std::string now = phone.Get<Master_Timer>().Dev_Get_Now_withTime_NoOffset();
                const auto read = Master_Timer::Try_Convert_Date_To_DateTime;
                return static_cast<int>((read(date()) - read(now)) / std::chrono::seconds(1));
            });
        };
        std::vector<Case> cases;
        // Makes a round of subtracting, applying and adding for one date. For the clock the
        // pending value runs through -60, -3660, -90060 and -694860, Apply moves the clock to that
        // last value, and the additions bring the pending value back to 0 by way of -694800,
        // -691200 and -604800.
        const auto steps = [&](const std::string& prefix, const std::string& line, const Probe& date, bool is_clock) {
            const Probe pending = seconds(Line({"Time", line + ": pending"}));
            std::vector<std::pair<std::string, int>> units{{"Minute", 60}, {"Hour", 3600}, {"Day", 86400}};
            if (is_clock) {
                units.emplace_back("Week", 604800);
            }
            int sum = 0;
            for (const auto& [unit, size] : units) {
                cases.push_back({prefix + "_" + unit + "_Subtract", pending, std::to_string(sum -= size)});
            }
            cases.push_back({prefix + "_Apply", seconds(date), std::to_string(sum)});
            // A stored date has moved, and its pending step counts from there again.
            sum *= is_clock ? 1 : 2;
            // For a stored date the sum applied is -90060, and doubling it gives -180120. The
            // additions therefore read -180060, -176460 and -90060, which is the date as it now
            // stands. This holds only if the stored date starts out equal to the device time.
            for (const auto& [unit, size] : units) {
                cases.push_back({prefix + "_" + unit + "_Add", pending, std::to_string(sum += size)});
            }
        };
        const Probe now = [this] { return phone.Get<Master_Timer>().Get_Now_withTime(true); };
        const Probe installed = [this] { return Profile().Get_Date_Installed(); };
        const Probe last_launch = [this] { return Profile().Get_Last_Known_Date_Logged(); };
        steps("Time", "Clock", now, true);
        // No Apply follows the additions, so the clock itself still reads -694860 here, and the
        // reset has a change to show.
        cases.push_back({"Time_Reset", seconds(now), "0"});
        steps("Time_DateInstall", "Installed", installed, false);
        steps("Time_Date_Last_Known_Date_Logged", "Last launch", last_launch, false);
        return cases;
    }

    std::vector<Case> Progress() {
        const Probe profile = [this] { return phone.files.contents.at(Database_Profile::Get_FileName()); };
        const Probe daily = Text([this] { return Item(500)->Get_Info_Daily()->int_ID; });
        const Probe points = Text([this] {
            return static_cast<int>(Profile().Get_Activity_Save_ViaID(600)->lstint_Goal_Completed_Activity_ID.size());
        });
        const auto show_goal = [this] {
            Profile().Set_Has_Passed_Goal_Requirement(true);
            phone.Get<Master_Home_Screen>().Try_Section_ReEnable_Goal();
        };
        // Brings the points to 1 before a refresh. Goal_Point_Subtract leaves them at 0, and a
        // refresh that ends at 0 would otherwise show no change and fail the step.
        const auto add_point = [this] { panel.Send("Goal_Point_Add"); };
        // Reads the last set in the list by its first and last day; ten characters keep a date
        // such as 2025-03-05 and drop what follows. The set must hold at least one date, and the
        // last subtraction below still leaves one.
        const Probe streak = [this] {
            const auto& dates = Profile().Get_List_Date_Logged().back()->lststr_Value;
            return dates.front().substr(0, 10) + " to " + dates.back().substr(0, 10);
        };
        const Probe streak_length = Text([this] { return phone.Get<Master_Streak>().Get_Streak_Current(); });
        // The return type is spelled out as a reference so that one lambda serves twice: the probe
        // reads through it, and the prepare step writes 3 through it to give the reset something
        // to clear.
        const auto value = [this]() -> float& {
            return Profile().Get_Info_Achievement_Save_ViaID(2)->flt_Value_Current;
        };
        // The streak steps form a chain. From 5 to 6 March, adding at the front gives 4 to 6,
        // dropping the last day gives 4 to 5, and dropping the first leaves the 5th alone. Taking
        // one out shifts the expected dates of those after it.
        return {
            {"Time_ForceRefreshRate_Daily", daily, changed},
            {"Time_ForceRefreshRate_Weekly", profile, changed},
            {"Time_ForceRefreshRate_All", daily, changed},
            {"Time_ForceRefresh_Sections", is_rebuilt, "True", hold_item},
            {"Goal_Point_Add", points, "1", show_goal},
            {"Goal_Point_Subtract", points, "0"},
            {"Goal_ForceRefresh", points, "0", add_point},
            {"Time_ForceRefreshRate_Goal", points, "0", add_point},
            {"Streak_Set_New", Line({"Streak", "Number of sets"}), changed},
            {"Streak_Current_Add", streak, "2025-03-05 to 2025-03-06"},
            {"Streak_Current_Add_First", streak, "2025-03-04 to 2025-03-06"},
            {"Streak_Current_Subtract", streak, "2025-03-04 to 2025-03-05"},
            {"Streak_Current_Subtract_First", streak, "2025-03-05 to 2025-03-05"},
            {"Time_ForceRefresh_Streak", streak_length, "0"},
            {"Achievement_Reset_All", Text(value), "0", [value] { value() = 3; }},
        };
    }

    std::vector<Case> Switches() {
        const auto flag = [this](bool (Master_Dev::*get)() const) {
            return Text([this, get] { return (panel.Master().*get)(); });
        };
        const Probe days = Text([this] { return Profile().Get_Logged_Date_Counter(); });
        // Game_ShowAllActivity is sent twice: the first time the rebuilt item is checked, the
        // second time the flag, which must have been on to end at "False". RateUs_Rate_Occured has
        // to precede RateUs_Condition_ByPass, since it takes "Conditions pass" to "False" and the
        // bypass then turns it to "True".
        return {
            {"Game_ShowAllActivity", is_rebuilt, "True", hold_item},
            {"Game_ShowAllActivity", flag(&Master_Dev::Get_Is_Game_ShowAllActivity), "False"},
            {"Score_ByPass_Timeout", flag(&Master_Dev::Get_Score_ByPass_Timeout), "True"},
            {"Achievement_Force_Show_Section_Home", flag(&Master_Dev::Get_Is_Achievement_Force_Show_Section_Home),
             "True"},
            {"AB_Excluded", Text([this] { return Profile().Get_Is_AB_Excluded(); }), changed},
            {"RateUs_DayCounter_Add", days, "3"},
            {"RateUs_DayCounter_Subtract", days, "2"},
            {"RateUs_Rate_Occured", Line({"Rating prompt", "Conditions pass"}), "False"},
            {"RateUs_Condition_ByPass", Line({"Rating prompt", "Conditions pass"}), "True"},
            {"RateUs_Trigger_ByPass", Line({"Rating prompt", "Triggers pass"}), "True"},
            {"RateUs_ByPassAll", flag(&Master_Dev::Get_RateUs_ByPassAll), "True"},
        };
    }

    std::vector<Case> Environment() {
        // Cut to 32 characters, which keeps a failure message short when a lot of data is copied.
        // The step that expects phone.device.id in full relies on the id being no longer than
        // that.
        const Probe clipboard = [this] { return phone.device.clipboard.substr(0, 32); };
        const auto ticked = [this](const std::string& line) {
            return Text([this, line] { return fake::Shown<bool>(panel.Row({"Outside services", line}), "ticked"); });
        };
        const Probe language = [this] { return Profile().Get_Language(); };
        // 3rd_Party_Services needs services that are not yet initialized, so its prepare step is
        // the first to let the remote side answer. The prepare step of Device_Copy_ID makes it
        // unreachable again for what follows.
        std::vector<Case> cases{
            {"Game_ForceMixpanelRecord", Text([this] { return phone.analytics.flushes; }), changed},
            {"3rd_Party_RateUs", Text([this] { return phone.outside.reviews_launched; }), "1"},
            {"3rd_Party_Ios_ATT", top_screen, unchanged},
            {"3rd_FB_Enable", ticked("Social network"), unchanged},
            {"3rd_Party_Mixpanel", ticked("Analytics"), unchanged},
            {"3rd_Party_Services", Text([this] { return phone.Get<Master_Online_Services>().Get_Is_Initialized(); }),
             "True", [this] { phone.remote.reachable = phone.remote.initializes = true; }},
            {"Device_Copy_ID", clipboard, phone.device.id, [this] { phone.remote.reachable = false; }},
            {"Data_Copy", clipboard, changed, [this] { driver->Tap("Display", "Goal"); }},
            {"Logger_Reset", Text([this] {
                 // The prepare step adds an entry first, so the list goes from filled to empty and
                 // the reading from "False" to "True".
                 return panel.Captions({"Logger", "Entries"}).empty();
             }),
             "True", [this] { panel.Master().Try_Add_Text_Log("A line of more than fifteen characters"); }},
            {"Language_Next", language, "French"},
        };
        const Probe sample = [this, language] {
            return language() + " " + phone.Get<Master_Portfolio>().Get_Portfolio_2();
        };
        // Each entry is the expected reading, and the command is cut from it at the first space:
        // "French Lucas" gives Screenshot_French. English stands last, so the app is back in
        // English for the later parts.
        for (const std::string couple : {"French Lucas", "German Felix", "Italian Marco", "Polish Jakub",
                                         "Portuguese João", "Spanish Pablo", "English Jack"}) {
            cases.push_back({"Screenshot_" + couple.substr(0, couple.find(' ')), sample, couple});
        }
        return cases;
    }

    std::vector<Case> Screens() {
        // Command and canvas are listed in pairs because the names do not always match:
        // Screen_UpdateGoal opens Canvas_Update_MoreInfo, and Screen_Home opens
        // Canvas_Home_ThisWeek.
        const std::pair<std::string, std::string> screens[]{
            {"Goal_Explanation", "Goal_Explanation"},
            {"Goal_Progress", "Goal_Progress"},
            {"AppUpdate", "App_Update"},
            {"Migration", "Migration_Popup"},
            {"Notifications_Prompt", "Notifications_Prompt"},
            {"Notifications_Reminder", "Notifications_Reminder"},
            {"Notifications", "Notifications"},
            {"RateUs_Prompt", "RateUs_Prompt"},
            {"Feedback", "Feedback"},
            {"Language", "Language"},
            {"PackFinished", "Pack_Finished"},
            {"PackIntroduction", "Pack_Introduction"},
            {"PackPlay", "Pack_Play"},
            {"Settings", "Home_Settings"},
            {"Streak", "Streak"},
            {"UpdateName", "Update_Name"},
            {"UpdateGoal", "Update_MoreInfo"},
            {"Achievement_List", "Achievement_List"},
            {"Achievement_Detail", "Achievement_Detail"},
            {"Achievement_Earned", "Achievement_Earned"},
            {"Progress_Summary", "Progress_Summary"},
            {"Welcome", "Welcome"},
            {"Home", "Home_ThisWeek"},
        };
        // Reads the whole stack and not only the top screen, so a single expected name also means
        // that no other screen stayed open, the panel included.
        const Probe stack = [this] { return engine::Join(phone.Screens(), " "); };
        std::vector<Case> cases;
        for (const auto& [command, canvas] : screens) {
            cases.push_back({"Screen_" + command, stack, "Canvas_" + canvas});
        }
        // Unlike Screen_RateUs_Prompt, this command puts the prompt over the screen that is there.
        // The expected home screen below it is the one that Screen_Home, the step before, has
        // left.
        cases.push_back({"RateUs_Open_Canvas", stack, "Canvas_Home_ThisWeek Canvas_RateUs_Prompt"});
        return cases;
    }

    std::vector<Case> Restarts() {
        const Probe sessions = Text([this] { return Profile().Get_Logged_Session_Counter(); });
        // An A/B test, a threshold and a remote version that the built-in files do not have.
        const auto override = [this] {
            phone.Get<Database_AB>().Try_File_Override_RemoteConfiguration({Make<Info_AB>({.int_ID = 900})});
            phone.Get<Database_Threshold>().Try_File_Override_RemoteConfiguration(
                {Make<Info_Threshold>({.int_ID = 900})});
            Profile().Set_RemoteConfiguration_Last_Update_Version("7");
        };
        // Names what is still there, each word with a trailing space. After override it reads
        // "test threshold profile version ". AB_Reload loses the threshold and the version,
        // Game_ForceReloadData the test as well, and Game_NewGame all four.
        const Probe kept = [this] {
            return std::string(phone.Get<Database_AB>().Get_Info_ViaID(900) ? "test " : "") +
                   (phone.Get<Database_Threshold>().Get_Info_ViaID(900) ? "threshold " : "") +
                   (Profile().Get_Has_Passed_Welcome() ? "profile " : "") +
                   (Profile().Get_RemoteConfiguration_Last_Update_Version() == "7" ? "version " : "");
        };
        // The last three steps each run override again, because the step before has thrown away
        // some of what it put in. Likewise the saved answers are emptied first, so that
        // MoreInfo_SaveReload has a list to fill.
        return {
            {"Screen_Loading", sessions, changed},
            {"Game_ReloadScene", sessions, changed},
            {"MoreInfo_SaveReload", Text([this] { return Profile().Get_List_MoreInfo_Save().empty(); }), "False",
             [this] { Profile().Get_List_MoreInfo_Save().clear(); }},
            {"AB_Reload", kept, "test profile ", override},
            {"Game_ForceReloadData", kept, "profile ", override},
            {"Game_NewGame", kept, "", override},
        };
    }

    // A command that a row carries, the text of the target that carries it, and its effect as above.
    struct Row_Case {
        std::string command;
        std::string text;
        Probe probe;
        std::string after;
        // Chooses among targets with the same command and text, counted from 0. Copy is tapped
        // with 1, the second such target, and yields the text of the group Blue.
        int index = 0;
    };

    // A test with two groups in which the couple stands in the first, and a participation in a test that
    // is gone, before the panel first opens; and a line in the logger.
    void Prepare_Rows() {
        phone.Get<Database_AB>().Get_List_Info().push_back(Make<Info_AB>(
            {.int_ID = 7,
             .str_Name = "Colours",
             .bln_Is_Enabled = true,
             .lstinfo_AB_Groups = {Make<Info_AB_Group>({"Red", 0.5f}), Make<Info_AB_Group>({"Blue", 0.5f})}}));
        Profile().Add_AB_Participant(Make<Info_AB_Participant>({7, "Colours", "Red", "3"}));
        // The tests added here include no id 3, and the steps look for this participation under
        // "Old participations".
        Profile().Add_AB_Participant(Make<Info_AB_Participant>({3, "Fonts", "Serif", "3"}));
        panel.Master().Try_Add_Text_Log("A line of more than fifteen characters");
    }

    // In an order in which each row is in view when its turn comes.
    std::vector<Row_Case> Row_Cases() {
        const auto is_open = [this](const Path& path) {
            return Text([this, path] { return fake::Shown<bool>(panel.Row(path), "extended"); });
        };
        const Path test{"A/B tests", "Current tests", "Colours"};
        const Path rule{"Personalization", "Section order rules", "Rule 1"};
        const Path view{"Section views", "Rules and verdicts", "Score Reminder"};
        // The order of the list is part of the reading. It starts as "Colours:Red Fonts:Serif ",
        // and switching the group moves the test behind the other: "Fonts:Serif Colours:Blue ".
        const Probe groups = [this] {
            std::string names;
            for (const auto& participation : Profile().Get_List_Info_AB_Participant()) {
                names += participation->str_AB_Name + ":" + participation->str_Group_Name + " ";
            }
            return names;
        };
        // A row is opened before the rows inside it, as Groups before Blue. A log entry goes by
        // its first 15 characters, here "A line of more " with the space at the end, and it starts
        // open, so its tap ends at "False".
        return {
            {"Extend_All", "Groups", is_open(test / "Groups"), "True"},
            {"Extend_Information", "Information", is_open(test / "Information"), "True"},
            {"Try_Switch_Group", "Next group", groups, "Fonts:Serif Colours:Blue "},
            {"Try_Switch_Enable", "On / off",
             Text([this] { return phone.Get<Database_AB>().Get_Info_ViaID(7)->bln_Is_Enabled; }), "False"},
            {"Extend", "Blue", is_open(test / "Groups" / "Blue"), "True"},
            {"Try_Switch", "In / out", groups, "Fonts:Serif ", 1},
            {"Copy", "Copy", [this] { return phone.device.clipboard; }, ".Name: Colours   .Group: Blue", 1},
            {"Extend", "Fonts", is_open({"A/B tests", "Old participations", "Fonts"}), "True"},
            {"Delete", "Delete", groups, ""},
            {"Op", "German", [this] { return Profile().Get_Language(); }, "German"},
            {"Extend", "A line of more", is_open({"Logger", "Entries", "A line of more "}), "False"},
            {"Add", "+20 sec", Text([this] { return static_cast<int>(phone.notifications.scheduled.size()); }), "1"},
            {"Extend", "Question of the Day", is_open({"Notifications", "Kinds", "Question of the Day"}), "True"},
            {"Extend_ID", "Details", is_open(rule / "Details"), "True"},
            {"Extend_MoreInfo", "Answers", is_open(rule / "Answers"), "True"},
            {"Extend_Variable", "Section priorities", is_open(rule / "Section priorities"), "True"},
            {"Extend", "Score Reminder", is_open(view), "True"},
            {"Extend", "Days_Logged", is_open(view / "Days_Logged"), "True"},
        };
    }

    // Taps the button of the command as a user would, except for the Screenshot_ commands, which
    // go straight to the panel.
    void Send(const std::string& command) {
        if (command.starts_with("Screenshot_")) {
            panel.Send(command);
        } else {
            driver->Tap(command);
        }
        driver->Wait(0.5);
        // A command that restarts the app can still be in another scene after the short wait.
        // Without the longer one the probe would read the phone before it is back in the main
        // scene.
        if (phone.world->Get_Scene_Name() != "Scene_Main") {
            driver->Wait(10);
        }
    }

    Probe Line(const Path& path) {
        return [this, path] { return panel.Value(path); };
    }
    [[nodiscard]] std::shared_ptr<Specific_Activity> Item(int id) const {
        return phone.Get<Master_Home_Screen>().Get_OfActivity_Specific_Activity_ViaActivityID(id);
    }

    fake::Dev_Panel panel{phone};
    // A weak pointer does not keep the old item alive, and once that item is gone it locks to
    // null, so a new item at the same address is not mistaken for the old one.
    std::weak_ptr<Specific_Activity> held_item;
    const std::function<void()> hold_item = [this] { held_item = Item(500); };
    // Reads "False" right after hold_item, as the item is still the held one, and "True" once
    // another item has taken its place. While there is no item at all it stays "False".
    const Probe is_rebuilt = Text([this] { return Item(500) && Item(500) != held_item.lock(); });
    const Probe top_screen = [this] { return phone.Top_Screen(); };
};

TEST_F(Dev_Panel_Journey, Every_command_has_its_effect) {
    panel.List_Device();
    // Set ahead of Start so that the services are still uninitialized when the step for
    // 3rd_Party_Services takes its first reading.
    phone.remote.initializes = false;
    Start();
    std::set<std::string> sent;
    for (const Case& step : Cases()) {
        SCOPED_TRACE(step.command);
        // Opens the panel again, since the step before may have closed it. This has to come before
        // prepare, because the one for Data_Copy taps inside the panel.
        driver->Touch(4);
        if (step.prepare) {
            step.prepare();
        }
        // Read after prepare, so that what prepare changes is not taken for an effect of the
        // command.
        const std::string before = step.probe();
        Send(step.command);
        // Also applies to exact values: the reading must differ from before unless the step is
        // marked unchanged. The message is cut to 80 characters because one probe returns a whole
        // profile file.
        EXPECT_EQ(step.probe() == before, step.after == unchanged) << before.substr(0, 80);
        if (step.after != changed && step.after != unchanged) {
            EXPECT_EQ(step.probe(), step.after);
        }
        sent.insert(step.command);
    }
    // The table has 117 steps, but Game_ShowAllActivity occurs twice and a set counts it once.
    // Adding a step with a new command means raising this number.
    EXPECT_EQ(sent.size(), 116U);
}

TEST_F(Dev_Panel_Journey, Every_row_command_has_its_effect) {
    panel.List_Device();
    Start();
    Prepare_Rows();
    driver->Touch(4);
    Wait(0.5);
    // These folds hold rows that the table taps. They are opened here because each step in the
    // table must name an effect of its own.
    for (const char* fold : {"AB_Show_Test", "AB_Show_Old", "Language_Show_Setup", "Notification_Show_Setup",
                             "Personalization_Show_SectionSort", "SectionView_Show_Condition"}) {
        driver->Tap(fold);
    }
    for (const Row_Case& step : Row_Cases()) {
        SCOPED_TRACE(step.command + " on " + step.text);
        const std::string before = step.probe();
        driver->Tap(step.command, step.text, step.index);
        Wait(0.1);
        // The second check alone would also pass for a row that read its target value before the
        // tap.
        EXPECT_NE(step.probe(), before);
        EXPECT_EQ(step.probe(), step.after);
    }
}

TEST_F(Dev_Panel_Journey, The_rows_that_a_fold_opens_are_read_where_they_stand) {
    panel.List_Device();
    Start();
    driver->Touch(4);
    Wait(0.5);
    // Folds far apart, each opened after every row of the list has been built.
    Tap("Streak_Show_Sets");
    Tap("Language_Show_Setup");
    Tap("Data_Show_Option");

    const auto targets = driver->Targets();
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(targets.front().command, "Close");
    // Below the panel's own close button, the list reads from top to bottom and each line from left to right.
    const auto place = [](const drive::Target& target) { return std::pair(target.rect.y, target.rect.x); };
    // Finds the first target that stands before its predecessor, comparing y and then x. The close
    // button is left out by starting at the second target, which is why the list was checked for
    // being empty.
    const auto out_of_order = std::ranges::is_sorted_until(std::next(targets.begin()), targets.end(), {}, place);
    // The text after the check is evaluated only when it fails, so the end iterator is not
    // dereferenced when the order is right.
    EXPECT_TRUE(out_of_order == targets.end()) << out_of_order->command << " " << out_of_order->text;

    const auto texts = driver->Texts();
    const auto languages = std::ranges::find(texts, "Languages");
    // Room for the heading and two names. If the heading is not found the distance is 0, and the
    // test stops before it steps past the end.
    ASSERT_GE(std::distance(languages, texts.end()), 3);
    EXPECT_THAT(std::vector(std::next(languages), std::next(languages, 3)), testing::ElementsAre("English", "French"));
}

TEST_F(Dev_Panel_Journey, On_a_device_that_is_not_listed_no_command_has_any) {
    Start();
    driver->Touch(4);
    // The tuple holds copies, so the first result stays a snapshot to compare with after each
    // command.
    const auto state = [this] {
        return std::tuple(phone.files.write_counts, phone.Screens(), phone.device.clipboard, phone.analytics.flushes,
                          phone.analytics.events.size(), phone.outside.reviews_launched,
                          phone.Get<Master_Timer>().Get_Now_withTime(true),
                          panel.Master().Get_Is_Game_ShowAllActivity(), panel.Master().Get_RateUs_ByPassAll(),
                          fake::Shown<int>(panel.Master(), "groups.count"));
    };
    const auto before = state();
    // The prepare steps are left out here, because they change the phone themselves. ASSERT stops
    // at the first command that has an effect, as later comparisons would fail for the same
    // reason.
    for (const Case& step : Cases()) {
        panel.Send(step.command);
        driver->Wait(0.1);
        ASSERT_EQ(state(), before) << step.command;
    }
}

TEST_F(Dev_Panel_Journey, Escape_closes_the_panel_and_then_the_sheet_below_it) {
    panel.List_Device();
    Start();
    Tap("Open_Canvas", "Settings");
    Tap("ShareFeedback");
    driver->Touch(4);
    Wait(0.5);
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Dev");
    // Feedback lies over the settings and the panel over both; each Escape takes away just the top
    // one.
    Press(Qt::Key_Escape);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Feedback");
    Press(Qt::Key_Escape);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Home_Settings");
}

TEST_F(Dev_Panel_Journey, The_editors_work_by_touch_on_a_small_screen) {
    Use_Small_German_Phone();
    panel.List_Device();
    Start();
    driver->Touch(4);
    Look();
    EXPECT_THAT(driver->Texts(), Contains("- - PRODUCTION - -"));

    Tap("Score_Show_All");
    Tap("Add_Random");
    Tap("Extend", "Weekly Check-In");
    Tap("Extend", "2025-03-05");
    Tap("Extend", "Card ");
    driver->Scale(0.4);
    Look();
    // The touch at 0.4 of the scale is stored as 40, so the result runs in hundredths of the
    // scale's length.
    EXPECT_EQ(Profile().Get_List_Score_Save_ViaScoreID(1).at(0)->lstinfo_Score_Card_Save.at(0)->flt_Result, 40);
    Tap("Delete");
    EXPECT_THAT(driver->Texts(), Contains("Nothing here"));

    Tap("MoreInfo_Show_Setup");
    driver->Choose(2);
    Look();
    // The choice is not saved here; the test only checks that the save button shows the warning
    // colour after it.
    EXPECT_EQ(fake::Shown<engine::Color>(panel.Button({"Questionnaire"}, "MoreInfo_SaveReload"), "color"),
              Color_Warning);

    Tap("Language_Show_Setup");
    Tap("Op", "Polish");
    EXPECT_EQ(Profile().Get_Language(), "Polish");

    Tap("Data_Show_Option");
    // The kind is chosen before its records are unfolded. Extend_All then brings the field names
    // into view, and tapping the "Records" group hides them again.
    Tap("Display", "Profile");
    Tap("Data_Show_Actual");
    Tap("Extend_All");
    EXPECT_THAT(driver->Texts(), Contains("str_Language_Pref"));
    Tap("Extend_Group", "Records");
    EXPECT_THAT(driver->Texts(), testing::Not(Contains("str_Language_Pref")));
}

} // namespace
