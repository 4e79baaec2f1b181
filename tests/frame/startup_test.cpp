/*
 * Checks the way from launch to the main scene, what happens when the app loses and regains the
 * focus, and how failed saves are told. The fake phone's clock, files, services and device are set
 * by hand, and Wait or Frame then moves the app on. Come_Back_After plays an absence and answers
 * whether it led to a restart, which shows as a return to the loading scene. The last test repeats
 * such restarts and measures the heap.
 */
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "frame/toast/master_toast.h"
#include "frame/toast/specific_toast.h"
#include "stores/profile/database_profile.h"
#include "support/fake_phone.h"

#include <gmock/gmock.h>
#include <malloc.h>

namespace {

using namespace settee;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Start_Up : public testing::Test {
protected:
    [[nodiscard]] const std::string& Scene() const { return phone.world->Get_Scene_Name(); }
    [[nodiscard]] Database_Profile& Profile() const { return phone.Get<Database_Profile>(); }

    // Answers whether the app restarted.
    bool Come_Back_After(std::chrono::hours absence) {
        phone.world->Set_Focus(false);
        // The clock moves while the app is out of focus, as in a real absence. A negative one sets
        // it back.
        phone.clock.now += absence;
        phone.world->Set_Focus(true);
        phone.Frame();
        // Has to be read before the wait below, in which the app goes on from the loading scene.
        const bool restarted = Scene() == "Scene_Loading";
        phone.Wait(1);
        return restarted;
    }

    fake::Phone phone;
};

TEST_F(Start_Up, Offline_the_splash_is_all_there_is_to_wait_for) {
    phone.Launch();
    phone.Wait(0.7);
    EXPECT_THAT(phone.Screens(), ElementsAre("Canvas_Splash_Screen"));
    // The main scene is reached between 0.7 and 0.95 seconds. With no services to reach, no
    // timeout is reported and the profile stays in the AB tests.
    phone.Wait(0.25);
    EXPECT_EQ(Scene(), "Scene_Main");
    EXPECT_THAT(phone.analytics.Named("Loading_Timeout"), IsEmpty());
    EXPECT_FALSE(Profile().Get_Is_AB_Excluded());
    EXPECT_THAT(phone.log.lines, IsEmpty());
}

TEST_F(Start_Up, The_main_scene_writes_the_profile_once_as_it_starts) {
    for (const bool passed_welcome : {false, true}) {
        if (passed_welcome) {
            phone.Skip_Welcome();
        }
        phone.Launch();
        int writes = 0;
        while (Scene() != "Scene_Main") {
            // Noted before each frame, so after the loop it holds the count from just before the
            // frame that brought the main scene.
            writes = phone.files.write_counts["File_Profile.txt"];
            phone.Frame();
        }
        EXPECT_EQ(phone.files.write_counts["File_Profile.txt"], writes + 1) << passed_welcome;
        EXPECT_EQ(Profile().Get_Has_Passed_Welcome(), passed_welcome);
    }
}

TEST_F(Start_Up, Services_that_never_come_up_cost_ten_seconds_once) {
    phone.remote.reachable = true;
    // The services can be reached but do not finish starting, so the time limit is what ends the
    // wait.
    phone.remote.initializes = false;
    phone.Launch();
    phone.Wait(9.9);
    EXPECT_EQ(Scene(), "Scene_Loading");
    EXPECT_FALSE(Profile().Get_Is_AB_Excluded());
    phone.Wait(0.2);
    EXPECT_EQ(Scene(), "Scene_Main");
    EXPECT_TRUE(Profile().Get_Is_AB_Excluded());
    EXPECT_TRUE(phone.Get<Master_Loc>().Get_Is_Initiated());
    // The extra time would show a second report if the limit could run out again.
    phone.Wait(5);
    EXPECT_THAT(phone.analytics.Named("Loading_Timeout"), SizeIs(1));
}

TEST_F(Start_Up, The_frame_rate_is_the_displays_and_at_least_sixty) {
    // A display of 50 is raised to 60 and one of 120 is kept. If the rate is unknown, the target
    // stays at the 30 set beforehand.
    const std::pair<std::optional<int>, int> cases[] = {{50, 60}, {120, 120}, {std::nullopt, 30}};
    for (const auto& [display, target] : cases) {
        phone.device.refresh_rate = display;
        phone.device.target_frame_rate = 30;
        phone.Launch();
        EXPECT_EQ(phone.device.target_frame_rate, target);
    }
}

TEST_F(Start_Up, Losing_the_focus_reports_the_top_screen_and_saves) {
    phone.Start();
    auto& screens = phone.Get<Master_Canvas>();
    // With no screen open the report names "NA".
    screens.Force_Close_All();
    EXPECT_TRUE(phone.device.keeps_screen_on);
    phone.world->Set_Focus(false);
    EXPECT_FALSE(phone.device.keeps_screen_on);
    phone.world->Set_Focus(true);
    EXPECT_TRUE(phone.device.keeps_screen_on);

    screens.Canvas_Open_ViaName("Canvas_Language");
    // Written straight into the record without a call that saves, so finding Polish after the
    // restart proves that losing the focus saved it.
    Profile().Get_Info()->str_Language_Pref = "Polish";
    const int flushes = phone.analytics.flushes;
    phone.world->Set_Focus(false);
    EXPECT_EQ(phone.analytics.flushes, flushes + 1);
    std::vector<std::string> reported;
    for (const auto& event : phone.analytics.Named("Application_Focus-Lost")) {
        reported.push_back(std::get<std::string>(event.properties.at("Latest_Screen_Open")));
    }
    // The name is reported without its "Canvas_" prefix.
    EXPECT_THAT(reported, ElementsAre("NA", "Language"));

    phone.Start();
    EXPECT_EQ(Profile().Get_Language(), "Polish");
}

TEST_F(Start_Up, A_save_that_fails_is_told_once_until_saving_works_again) {
    const auto told = [&] {
        // A frame has to pass first, so that a toast raised by the last save is there to be read.
        phone.Frame();
        std::vector<std::string> texts;
        for (const auto& toast : phone.Get<Master_Toast>().Get_Toasts()) {
            texts.push_back(toast->Get_Header() + " " + toast->Get_Description());
        }
        return texts;
    };
    const std::string header = "Your progress can’t be saved right now ";
    const auto save = [&] { Profile().Set_Has_Passed_Goal_Requirement(true); };

    // From the first start on, on a disk that is full.
    phone.files.writes_fail = true;
    phone.Start();
    EXPECT_THAT(told(), ElementsAre(testing::StartsWith(header + "The disk is full.")));
    // Another save, a loss of focus and ten seconds on the same full disk add no second toast.
    save();
    phone.world->Set_Focus(false);
    phone.world->Set_Focus(true);
    phone.Wait(10);
    EXPECT_THAT(told(), SizeIs(1));

    // A folder that can no longer be written is told once saving has worked again in between.
    phone.files.writes_fail = false;
    // One save that works makes the next failure worth telling again. Of the two failing saves
    // below, just the first adds a toast, and the earlier one is still in the list.
    save();
    phone.files.writes_fail = true;
    phone.files.trouble = platform::Save_Trouble::Not_Writable;
    save();
    save();
    EXPECT_THAT(told(), ElementsAre(testing::_, testing::StartsWith(header + "Settee may no longer write")));
}

TEST_F(Start_Up, Only_another_calendar_day_restarts_the_app) {
    using namespace std::chrono_literals;
    phone.Set_Clock("2025-03-05 00:30:00");
    phone.Start();
    const float days = Profile().Get_Info()->flt_Logged_Date_Counter;
    // From 00:30, 23 hours lead to 23:30 on the same day. One more hour reaches 6 March and
    // restarts the app, though it was away for so short a time.
    EXPECT_FALSE(Come_Back_After(23h));
    EXPECT_TRUE(Come_Back_After(1h));
    EXPECT_EQ(Profile().Get_Info()->flt_Logged_Date_Counter, days + 1);
    // Going back to an earlier day counts as another day too.
    EXPECT_TRUE(Come_Back_After(-48h));

    // A last date that cannot be read gives nothing to compare with, so no restart follows.
    Profile().Get_Info()->str_Last_Known_Date_Logged = "some day";
    EXPECT_FALSE(Come_Back_After(24h));
}

TEST_F(Start_Up, A_hundred_restarts_leak_nothing) {
    phone.Start();
    Profile().Set_Has_Passed_Welcome(true);
    const auto heap_after = [this](int restarts) {
        for (int i = 0; i < restarts; ++i) {
            // A weak pointer does not keep the record alive, so it shows whether the restart
            // really let the old profile go.
            const std::weak_ptr<Info_Profile> profile = Profile().Get_Info();
            // To and fro, so that the content on offer and the saved history stay the same size.
            EXPECT_TRUE(Come_Back_After(std::chrono::hours(i % 2 == 0 ? 24 : -24)));
            EXPECT_TRUE(profile.expired());
            // The fake keeps the events it is sent, and they would look like a leak.
            phone.analytics.events.clear();
        }
        return mallinfo2().uordblks;
    };
    // The first few restarts fill whatever is kept for reuse. Both counts are even, so the heap is
    // read on the same date each time. The slack of 64 KiB over 100 restarts lets through less
    // than about 655 bytes for each.
    const std::size_t settled = heap_after(4);
    constexpr std::size_t allocator_slack = std::size_t{64} * 1024;
    EXPECT_LT(heap_after(100), settled + allocator_slack);
}

} // namespace
