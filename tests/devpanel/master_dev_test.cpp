/*
 * Checks who gets into the developer panel, what its commands change, and what survives a
 * reopening or a restart. Hold reaches the panel as a user would, with fingers on the fake device,
 * while the fixture's Open goes straight to the panel's master. Commands are then sent by name,
 * and results are read from shown values, the screen stack, recorded events and the profile. Tests
 * that need an unlisted device or the welcome flow build their own phone, because the fixture
 * lists the device and skips the welcome before it starts.
 */
#include "devpanel/panel_fixture.h"
#include "frame/clock/master_timer.h"
#include "home/master_home_screen.h"
#include "stores/database_activity.h"
#include "stores/database_deviceexception.h"

namespace settee {
namespace {

void Hold(fake::Phone& phone, int touches, int frames) {
    // The touch count has to stay set while the frames run, and goes back to 0 so that a later
    // Hold starts without fingers on the screen.
    phone.device.touch_count = touches;
    phone.Wait(static_cast<double>(frames) / fake::Phone::frames_per_second);
    phone.device.touch_count = 0;
}

using Dev_Frame = Panel_Fixture;

TEST_F(Dev_Frame, Four_held_fingers_open_it_once_and_nothing_is_built_before) {
    Hold(phone, 3, 2);
    EXPECT_EQ(fake::Shown<int>(panel.Master(), "groups.count"), 0);

    const int flushes = phone.analytics.flushes;
    // Three frames with four fingers down must still give one event and one flush.
    Hold(phone, 4, 3);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Dev");
    EXPECT_EQ(phone.analytics.Named("Dev_Open").size(), 1U);
    EXPECT_EQ(phone.analytics.flushes, flushes + 1);

    // Near misses of "Close" show that case and spaces count in a command's name.
    for (const auto* unknown : {"close", "Close ", "Extend", ""}) {
        panel.Send(unknown);
        EXPECT_EQ(phone.Top_Screen(), "Canvas_Dev") << unknown;
    }
}

TEST(Dev_Access, An_unlisted_device_is_refused_until_the_remote_list_names_it) {
    fake::Phone phone;
    phone.Start();
    Hold(phone, 4, 8);
    EXPECT_NE(phone.Top_Screen(), "Canvas_Dev");
    // Eight refused frames give five events, so a refusal is not recorded on every frame.
    EXPECT_EQ(phone.analytics.Named("Dev_Open").size(), 5U);

    const auto list = [&](const std::string& id) {
        phone.Get<Database_DeviceException>().Try_File_Override_RemoteConfiguration(
            {Make<Info_DeviceException>({.int_ID = 1, .str_DeviceID = id})});
    };
    list(phone.device.id);
    Hold(phone, 5, 1);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Dev");

    // The panel is still open when the device loses its place. The next command must close it and
    // leave the profile unchanged, so access counts at each command and not just at opening.
    list("another device");
    phone.Send("AB_Excluded");
    EXPECT_NE(phone.Top_Screen(), "Canvas_Dev");
    EXPECT_FALSE(phone.Get<Database_Profile>().Get_Is_AB_Excluded());
}

TEST_F(Dev_Frame, Only_the_install_dates_pending_step_is_forgotten_on_reopening) {
    Open();
    for (const auto* step : {"Time_Day_Add", "Time_DateInstall_Day_Add", "Time_Date_Last_Known_Date_Logged_Day_Add"}) {
        panel.Send(step);
    }
    Reopen();
    // Time_Apply was not sent, so "Clock" is still unshifted and one day more is the pending
    // value.
    const std::string tomorrow = Master_Timer::Try_Manipulate_Add_Days(panel.Value({"Time", "Clock"}), 1);
    EXPECT_EQ(panel.Value({"Time", "Clock: pending"}), tomorrow);
    EXPECT_EQ(panel.Value({"Time", "Last launch: pending"}), tomorrow);
    EXPECT_EQ(panel.Value({"Time", "Installed: pending"}), Profile().Get_Date_Installed());
}

TEST_F(Dev_Frame, A_restart_clears_the_switches_and_the_clocks_shift) {
    const std::string now = phone.Get<Master_Timer>().Get_Now_withTime(true);
    Open();
    for (const auto* command : {"Time_Day_Add", "Time_Apply", "Score_ByPass_Timeout", "Game_ReloadScene"}) {
        panel.Send(command);
    }
    phone.Wait(10);
    EXPECT_FALSE(panel.Master().Get_Is_Open());
    EXPECT_FALSE(panel.Master().Get_Score_ByPass_Timeout());
    // The fixture's frozen clock lets the two times be compared exactly in spite of the wait.
    EXPECT_EQ(phone.Get<Master_Timer>().Get_Now_withTime(true), now);
}

TEST(Dev_Welcome, The_panel_works_before_the_home_screen_is_built) {
    fake::Phone phone;
    fake::Dev_Panel panel(phone);
    panel.List_Device();
    phone.Start();
    Hold(phone, 4, 1);
    panel.Tap({"Check-ins", "Scores and their results", "Weekly Check-In"}, "Add_Random");
    for (const auto* command : {"Achievement_Force_Show_Section_Home", "Achievement_Reset_All", "Streak_Set_New",
                                "Goal_Point_Add", "Time_ForceRefreshRate_All"}) {
        phone.Send(command);
    }
    EXPECT_THAT(phone.Screens(), testing::ElementsAre("Canvas_Welcome", "Canvas_Dev"));

    // By now the welcome flow is closed, and has still not built the tabs.
    phone.Send("Screen_Language");
    Hold(phone, 4, 1);
    phone.Send("Screen_Home");
    EXPECT_THAT(phone.Screens(), testing::ElementsAre("Canvas_Home_ThisWeek"));
    EXPECT_TRUE(phone.Get<Master_Home_Screen>().Get_OfActivity_Specific_Activity_ViaActivityID(500));
    // Going home through the panel builds the tabs, but does not count as passing the welcome.
    EXPECT_FALSE(phone.Get<Database_Profile>().Get_Has_Passed_Welcome());
}

TEST_F(Dev_Frame, Without_a_usable_pack_a_pack_screen_leaves_the_panel_open) {
    std::erase_if(phone.Get<Database_Activity>().Get_List_Info(),
                  [](const auto& activity) { return activity->str_Type_Activity == "Pack"; });
    Open();
    const auto screens = phone.Screens();
    panel.Send("Screen_PackPlay");
    EXPECT_EQ(phone.Screens(), screens);
}

} // namespace
} // namespace settee
