/*
 * Checks what the activity items of the home screen show, save and report, by running the app on a
 * fake phone. A test starts the app with its own sections, changes records or saves inside the
 * running app, and reads the effect from shown values, the profile or the recorded analytics. A
 * changed activity record reaches the screen when Enable_Initiate builds the home screen again, so
 * the tests that edit one call it before they look. A changed save needs no such rebuild.
 */
#include "home/activity/master_activity.h"
#include "home/explore/master_explore_detail.h"
#include "home/home_fixture.h"
#include "records/info_daily.h"
#include "records/info_section_save.h"

namespace settee {
namespace {

using fake::Shown;

class Home_Activities : public Home_Fixture {
protected:
    // The id must belong to an item that is built, since the pointer is followed without a check.
    // Ask again after a rebuild, which makes new items.
    [[nodiscard]] Specific_Activity& Item(int id) const {
        return *Home().Get_OfActivity_Specific_Activity_ViaActivityID(id);
    }
};

// Being listed and being active are separate: 102 and 103 stay in the section's list with inactive
// items, while 104 drops out of the list. Case does not matter in a type, as "PACK" passes, but
// the space in " Pack" does.
TEST_F(Home_Activities, A_wrong_type_or_a_missing_refresh_rate_hides_the_item) {
    Start({Section(1, "Activity", "Specific", {101, 102, 103, 104})});
    Activity(101).str_Type_Activity = "PACK";
    Activity(102).str_Type_Activity = " Pack";
    Activity(103).str_RefreshRate_Name = "Hourly";
    Activity(104).str_Type_Activity = "Score";
    Home().Enable_Initiate();
    EXPECT_THAT(Activities(1), testing::ElementsAre(101, 102, 103));
    EXPECT_TRUE(Item(101).Is_Active());
    EXPECT_FALSE(Item(102).Is_Active());
    EXPECT_FALSE(Item(103).Is_Active());
}

TEST_F(Home_Activities, A_packs_bar_follows_its_save) {
    Start({Section(1, "Activity", "Specific", {101})});
    auto& save = *Item(101).Get_Info_Save();
    EXPECT_FALSE(Shown<bool>(Item(101), "progress.active"));
    // Pack 101 has 16 cards, so index 4 gives 4 / 16 = 0.25.
    save.int_Last_Known_Index_wEvent(4);
    EXPECT_EQ(Shown<float>(Item(101), "progress.fill"), 0.25F);
    // The list is filled before the index setter runs, so the bar is read with both in place.
    // Completion outweighs the index: at 0 the bar is still full.
    save.lstint_Completed_Applicable_ID = {101};
    save.int_Last_Known_Index_wEvent(0);
    EXPECT_TRUE(Shown<bool>(Item(101), "progress.active"));
    EXPECT_EQ(Shown<float>(Item(101), "progress.fill"), 1);
}

TEST_F(Home_Activities, Opening_a_new_pack_takes_the_label_off_every_tile_of_it_for_good) {
    // The same pack sits in two sections, so one click has to reach a tile that was not the one
    // clicked.
    Start({Section(1, "Activity", "Specific", {101}), Section(2, "Activity", "Specific", {101})});
    const auto is_new = [this](int section) {
        return Shown<bool>(Built(section), "activities.items.0.newLabel.active");
    };
    ASSERT_TRUE(is_new(2));
    Item(101).Try_Canvas_Click("Activity_Pack_Interact");
    EXPECT_TRUE(Item(101).Get_Had_Label_New());
    EXPECT_FALSE(is_new(1) || is_new(2));
    // Starting again shows that the label stays off because of what was saved, not because of the
    // old items.
    phone.Start();
    EXPECT_FALSE(is_new(1));
}

TEST_F(Home_Activities, A_daily_is_never_picked_twice_and_the_pool_does_not_refill) {
    std::vector<Info_Daily> dailies;
    for (int id = 1; id <= 4; ++id) {
        dailies.push_back({.int_ID = id, .lstint_Activity_ID = {500, 501}, .bln_Is_Enabled = true});
    }
    Ship(dailies);
    Start({});
    const auto pick = [this] { return phone.Get<Master_Activity>().Get_DailyID_ViaActivity(Make(Activity(500))); };
    EXPECT_EQ(pick(), 0) << "without a save";
    Profile().Try_Add_Activity_Save(
        Make<Info_Activity_Save>({.int_ActivityID = 500, .lstint_Completed_Applicable_ID = {1}}));
    // Both activities draw on one pool: 1 is completed under 500, 4 is completed and 2 last known
    // under 501, which leaves 3.
    Profile().Try_Add_Activity_Save(Make<Info_Activity_Save>(
        {.int_ActivityID = 501, .int_Last_Known_Applicable_ID = 2, .lstint_Completed_Applicable_ID = {4}}));
    EXPECT_EQ(pick(), 3);
    // Once 3 is the last known one as well, nothing is left and the pick is 0.
    Profile().Get_Activity_Save_ViaID(500)->int_Last_Known_Applicable_ID = 3;
    EXPECT_EQ(pick(), 0);
}

TEST_F(Home_Activities, An_items_period_rolls_over_once_half_a_second_after_its_end) {
    Start({Section(1, "Activity_Daily", "Specific", {500})});
    Go_To("2025-03-06 00:00:00");
    // The waits add up from midnight: 0.4 s is too early, 0.55 s brings the second event, and 2.55
    // s shows that no third one follows.
    for (const auto& [seconds, periods] : {std::pair{0.4, 1U}, {0.15, 2U}, {2.0, 2U}}) {
        phone.Wait(seconds);
        EXPECT_EQ(phone.analytics.Named("Daily_Refresh").size(), periods) << seconds;
    }
}

TEST_F(Home_Activities, A_topic_leaves_disabled_activities_out_but_keeps_them_in_its_save) {
    Start({Section(1, "Activity_Detail", "Specific", {101, 102}), Section(2, "Activity_Detail", "Specific", {101})});
    // Section 2 lists nothing else and disappears; section 1 still has 102 to show.
    Activity(101).bln_Is_Enabled = false;
    Home().Enable_Initiate();
    EXPECT_FALSE(Is_Shown(2));
    Built(1).Try_Canvas_Click("Open_Section_Activity");
    EXPECT_EQ(Shown<int>(phone.Get<Master_Explore_Detail>(), "activities.count"), 1);
    EXPECT_EQ(Profile().Get_Section_Save_ViaID(1)->lstint_Last_Known_ActivityID.size(), 2U);

    Home().Close_Canvas_All();
    EXPECT_THAT(phone.Screens(), testing::IsEmpty());
    EXPECT_THAT(phone.analytics.Named("Explore-Detail_Close"), testing::IsEmpty());
}

TEST_F(Home_Activities, A_type_lists_its_activities_by_priority_and_has_no_tile_without_any) {
    Start({Section(2000, "Browse")});
    Activity(156).int_Display_Priority = 1;
    // These four going leaves their type empty, so its tile is missing from the count below.
    for (const int quiz : {301, 302, 303, 304}) {
        Activity(quiz).bln_Is_Enabled = false;
    }
    Home().Enable_Initiate();
    EXPECT_EQ(Shown<int>(Built(2000), "tiles.count"), 3);
    fake::View(Built(2000), "tiles.items.1").Receive("command", std::string("Open_Section_Activity"));
    auto& detail = phone.Get<Master_Explore_Detail>();
    EXPECT_EQ(Shown<std::string>(detail, "name.text"), "Games");
    EXPECT_EQ(Shown<std::string>(detail, "activities.items.0.name.text"), "Three, two, one");
    // Analytics gets the type itself, "Game", not the shown name "Games".
    EXPECT_EQ(Last_Event<std::string>("Explore-Detail_Open", "Browse_Type"), "Game");
}

} // namespace
} // namespace settee
