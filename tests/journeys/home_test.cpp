#include "devpanel/master_dev.h"
#include "home/master_home_screen.h"
#include "home/section/specific_section.h"
#include "journeys/journey.h"
#include "remote/master_production_build_settings.h"
#include "stores/database_ab_setup.h"
#include "support/views.h"

#include <set>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Home_Journey : public Journey {
protected:
    void SetUp() override { phone.Skip_Welcome(); }

    void Scroll(double to) {
        driver->Scroll(to);
        Wait(0.2);
    }
    [[nodiscard]] std::size_t Count(std::string_view event) const { return phone.analytics.Named(event).size(); }
    [[nodiscard]] bool Saw(const std::string& section) const {
        return phone.analytics.user_properties.contains("U_Section_Saw_Ever_" + section);
    }
    [[nodiscard]] drive::Target Find(const std::string& text) {
        const auto targets = driver->Targets();
        const auto found = std::ranges::find_if(
            targets, [&](const auto& target) { return target.text.find(text) != std::string::npos; });
        return found == targets.end() ? drive::Target() : *found;
    }
};

TEST_F(Home_Journey, The_footer_opens_one_tab_at_a_time_and_loses_the_score_under_its_switch) {
    Start();
    EXPECT_THAT(driver->Texts(), Contains("Maya & Tom"));
    for (const auto& [caption, tab] :
         {std::pair{"Explore", "Explore"}, {"Score", "Score"}, {"Settings", "Settings"}, {"This week", "ThisWeek"}}) {
        Tap("Open_Canvas", caption);
        EXPECT_THAT(phone.Screens(), ElementsAre(std::string("Canvas_Home_") + tab));
    }
    auto& version = *phone.Get<settee::Database_AB_Setup>().Get_Info_ViaName("AB_Score_Version");
    version.bln_Value = true;
    for (const float variant : {2.0F, 1.0F}) {
        version.flt_Value = variant;
        phone.Get<settee::Master_Home_Screen>().Enable_Initiate();
        EXPECT_EQ(Find("Score").command.empty(), variant == 1);
    }
}

TEST_F(Home_Journey, Sections_count_as_seen_when_they_come_into_view) {
    Start();
    EXPECT_TRUE(Saw("ThisWeek-Question of the Day"));
    EXPECT_FALSE(Saw("ThisWeek-Explore"));
    Scroll(1);
    EXPECT_TRUE(Saw("ThisWeek-Explore"));
    Scroll(0.9);
    Wait(1.5);
    Scroll(0);
    EXPECT_EQ(Count("Scroll_Stopped"), 1U);

    Tap("View_And_Scroll");
    EXPECT_TRUE(Saw("Explore-Browse by type"));
    EXPECT_FALSE(Saw("Explore-Other"));
}

TEST_F(Home_Journey, A_carousel_snaps_sideways_and_lets_the_page_scroll) {
    Start();
    const auto weekly = phone.Get<settee::Master_Home_Screen>().Get_Specific_Section_ViaSectionName("Weekly Picks");
    const auto tile = Find(fake::Shown<std::string>(*weekly, "activities.items.0.name.text"));
    driver->Drag(300, tile.rect.y + 50, -150, 0);
    Wait(1);
    EXPECT_EQ(Count("Section_Scroll"), 1U);
    EXPECT_EQ(Find(tile.text).rect.x, tile.rect.x - tile.rect.width - 12);
    driver->Drag(200, tile.rect.y + 50, 0, -200);
    Wait(1);
    EXPECT_LT(Find(tile.text).rect.y, tile.rect.y - 100);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Home_ThisWeek");

    Tap(fake::Shown<std::string>(*weekly, "activities.items.4.command"),
        fake::Shown<std::string>(*weekly, "activities.items.4.name.text"));
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Pack_Introduction");
}

TEST_F(Home_Journey, A_topic_leads_to_its_activities) {
    Start();
    Tap("Open_Canvas", "Explore");
    Tap("Open_Section_Activity", "Questions");
    Scroll(1);
    Tap("Close");
    Tap("Open_Section_Activity", "Conflict");
    EXPECT_THAT(driver->Texts(), Not(Contains("Family trees")));
    Tap("Activity_Pack_Interact", "Making up");
    EXPECT_THAT(phone.Screens(),
                ElementsAre("Canvas_Home_Explore", "Canvas_Explore_Detail", "Canvas_Pack_Introduction"));
    EXPECT_EQ(Count("Explore-Detail_Close"), 1U);
}

TEST_F(Home_Journey, Every_settings_row_acts) {
    Start();
    Tap("Open_Canvas", "Settings");
    for (const auto* row : {"Portfolio", "Goal", "Language", "Notification", "ShareFeedback"}) {
        Tap(row);
        EXPECT_EQ(phone.Screens().size(), 2U) << row;
        Tap("Close");
    }
    for (const auto& [row, event] : {std::pair{"ContactUs", "Settings_Contact"},
                                     {"RateUs", "Settings_RateUs"},
                                     {"ShareApp", "Share_Application"},
                                     {"Social_IG", "Settings_IG"},
                                     {"Social_TikTok", "Settings_TikTok"},
                                     {"Social_FB", "Settings_FB"},
                                     {"CopyUserID", "Settings_CopyID"}}) {
        Tap(row);
        EXPECT_EQ(Count(event), 1U) << row;
    }
    EXPECT_EQ(std::set(phone.outside.links.begin(), phone.outside.links.end()).size(), 5U);
    EXPECT_EQ(phone.outside.shares.size(), 1U);
    EXPECT_EQ(phone.device.clipboard, phone.device.id);
    EXPECT_THAT(driver->Texts(), Contains("Your user ID has been copied."));

    phone.Get<settee::Master_Production_Build_Settings>().Set_Is_Notifications_Allowed(false);
    Tap("Open_Canvas", "Settings");
    EXPECT_THAT(driver->Texts(), Not(Contains("Reminders")));
}

class Home_Layout : public Home_Journey, public testing::WithParamInterface<bool> {};

TEST_P(Home_Layout, Every_tab_and_every_section_fits) {
    if (GetParam()) {
        Use_Small_German_Phone();
    }
    Start();
    phone.Get<settee::Master_Dev>().Get_Switches()._bln_Game_ShowAllActivity = true;
    phone.Get<settee::Master_Home_Screen>().Enable_Initiate();
    for (const int tab : {0, 3, 1}) {
        Tap("Open_Canvas", {}, tab);
        for (const double to : {0.25, 1.0}) {
            Scroll(to);
        }
    }
    Tap("Open_Section_Activity");
    Tap("Close");
    Tap("Open_Section_Activity", {}, 5);
}

INSTANTIATE_TEST_SUITE_P(Small_German_Phone, Home_Layout, testing::Bool());

} // namespace
