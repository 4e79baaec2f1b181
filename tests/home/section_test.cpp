/*
 * Checks when a home section is shown, which activities it lists, and how both change with time,
 * saves and language. Each test starts the app with sections made for it and then moves time:
 * Start_Again restarts the app at a new time, Go_To jumps the clock of the running app, and
 * phone.Wait lets a short span pass. Picks are kept in the section's save in the profile, so
 * several tests compare the lists before and after a restart. Records edited in memory belong to
 * the running app, and a restart reads the shipped ones again.
 */
#include "devpanel/master_dev.h"
#include "frame/texts/master_loc.h"
#include "home/home_fixture.h"
#include "home/section/master_section.h"
#include "records/info_refresh_calendar.h"
#include "records/info_section_save.h"
#include "records/info_section_view.h"
#include "remote/master_production_build_settings.h"

namespace settee {
namespace {

using fake::Shown;
using testing::AnyOfArray;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class Home_Sections : public Home_Fixture {
protected:
    // Fills in the dates and the duration alike, and the type decides which of them count. The
    // duration is one day, 24 * 60 * 60 = 86400 seconds.
    static Info_Section Limited(int id, std::string type, std::string end = {}) {
        Info_Section section = Section(id, "Title_Only");
        section.bln_Is_TimeLimited = true;
        section.str_TimeLimited_Type = std::move(type);
        section.str_TimeLimited_Date_Start = "2025-03-05";
        section.str_TimeLimited_Date_End = std::move(end);
        section.flt_TimeLimited_Duration = 86400;
        return section;
    }
    // Sets the flag on every activity, so a call replaces the earlier choice instead of adding to
    // it. Ids are compared as they are now, changed ones included.
    void Make_Eligible(const std::vector<int>& ids) {
        for (const auto& activity : phone.Get<Database_Activity>().Get_List_Info()) {
            activity->bln_Is_Part_Section_Weekly = std::ranges::count(ids, activity->int_ID) > 0;
        }
    }
};

TEST_F(Home_Sections, A_closed_gate_hides_a_section_and_show_all_opens_it) {
    // Section 1 is the one that must show: its type is read despite case and spaces, and the
    // unknown id 9999 drops out of its list. Each of the others has one reason to be hidden;
    // section 6, for example, ended at 09:00, an hour before the clock starts.
    std::vector sections{Section(1, " activity ", "Specific", {101, 9999, 201}),
                         Section(2, "Activity", "Specific", {102}),
                         Section(3, "Activity", "Nonsense"),
                         Weekly(4),
                         Limited(5, "Weekly"),
                         Limited(6, "Date", "2025-03-05 09:00:00"),
                         Limited(7, "Date", "soon"),
                         Section(8, "Unknown")};
    sections[1].bln_Is_Enabled = false;
    // Case counts in this name: "Weekly" works, "weekly" closes the section.
    sections[3].str_RefreshRate_Name = "weekly";
    Start(sections);
    EXPECT_THAT(Activities(1), ElementsAre(101, 201));
    for (int id = 2; id <= 8; ++id) {
        EXPECT_FALSE(Is_Shown(id)) << id;
    }
    // Section 5 has a time limit and is reported even while hidden; section 1 has none and gets no
    // property.
    EXPECT_EQ(std::get<bool>(phone.analytics.user_properties.at("U_Section_S5")), false);
    EXPECT_FALSE(phone.analytics.user_properties.contains("U_Section_S1"));

    phone.Get<Master_Dev>().Get_Switches()._bln_Game_ShowAllActivity = true;
    Home().Enable_Initiate();
    // The switch opens every gate, but section 8 has a type that nothing can be built for.
    for (int id = 1; id <= 8; ++id) {
        EXPECT_EQ(Is_Shown(id), id != 8) << id;
    }
}

TEST_F(Home_Sections, Weekly_picks_last_the_week_and_roll_over_once_after_the_grace) {
    Start({Weekly(1)});
    const auto first = Activities(1);
    EXPECT_THAT(first, SizeIs(5));
    // From Wednesday 10:00 to Monday 00:00 is 4 days and 14 hours, which is rounded up to 5.
    EXPECT_EQ(Shown<std::string>(Built(1), "refreshLabel.description.text"), "5 days left");

    Start_Again("2025-03-09 23:00:00");
    Go_To("2025-03-10 00:00:00");
    // The old picks stay for a short grace after midnight: still there at 0.1 s, replaced by 0.25
    // s.
    phone.Wait(0.1);
    EXPECT_EQ(Activities(1), first);
    phone.Wait(0.15);
    const auto second = Activities(1);
    EXPECT_THAT(second, Each(Not(AnyOfArray(first))));
    phone.Wait(2);
    EXPECT_EQ(Activities(1), second);
    // One event is for the first draw and one for Monday's.
    EXPECT_THAT(phone.analytics.Named("Section_Refresh"), SizeIs(2));
    EXPECT_EQ(Shown<std::string>(Built(1), "refreshLabel.description.text"), "7 days left");

    // Twelve full weeks have passed since the last draw, yet the counter goes from 2 to 3: missed
    // weeks are not made up one by one.
    Start_Again("2025-06-04 10:00:00");
    EXPECT_THAT(Activities(1), Each(Not(AnyOfArray(second))));
    EXPECT_EQ(Profile().Get_Section_Save_ViaID(1)->int_Refresh_Counter, 3);
}

TEST_F(Home_Sections, Weekly_picks_come_short_rather_than_repeat_and_return_after_an_empty_week) {
    Start({Section(3000, "Activity_Welcome", "Specific", {101}), Weekly(3001)});
    Profile().Get_Section_Save_ViaID(3001)->lstint_Last_Known_ActivityID = {102};
    Activity(105).int_ID = 5;
    // Of these five, 101 is already in the welcome section and 102 was in the last picks. 5 is
    // left out too, so two picks remain where five would fit.
    Make_Eligible({101, 102, 103, 104, 5});
    phone.Get<Master_Production_Build_Settings>().Set_Is_AB_Allowed(false);
    Go_To("2025-03-10 08:00:00");
    EXPECT_THAT(Activities(3001), UnorderedElementsAre(103, 104));

    // Both are the picks of the week before, so the week of 2025-03-17 has nothing to draw.
    Make_Eligible({103, 104});
    Go_To("2025-03-17 08:00:00");
    // The restart brings the shipped activities back, but the empty draw holds for its whole week,
    // so the section stays hidden until the Monday after.
    Start_Again("2025-03-18 08:00:00");
    EXPECT_FALSE(Is_Shown(3001));
    Start_Again("2025-03-24 08:00:00");
    EXPECT_TRUE(Is_Shown(3001));
    EXPECT_THAT(Activities(3001), SizeIs(5));
}

TEST_F(Home_Sections, A_calendar_window_leads_the_picks_without_being_saved) {
    // The space in " section" does no harm. Of the six ids, 0 and 9999 name no activity and the
    // second 201 is a repeat, which leaves 201, 202 and 203.
    Ship<Info_Refresh_Calendar>({{.int_ID = 1,
                                  .bln_Is_Enabled = true,
                                  .str_Type = " section",
                                  .lstint_Section_ID = {1},
                                  .lstint_Activity_ID = {201, 0, 9999, 202, 201, 203},
                                  .str_Date_Start = "2025-03-01",
                                  .str_Date_End = "2025-03-05 23:59:00"}});
    Start({Weekly(1)});
    const auto stored = Profile().Get_Section_Save_ViaID(1)->lstint_Last_Known_ActivityID;
    // Three calendar ids lead and the first two stored picks fill the list up to five. The save
    // keeps its own picks, so they return whole when the window closes.
    EXPECT_THAT(Activities(1), ElementsAre(201, 202, 203, stored.at(0), stored.at(1)));
    Start_Again("2025-03-06 00:00:00");
    EXPECT_EQ(Activities(1), stored);
}

TEST_F(Home_Sections, A_duration_ends_at_midnight_and_hands_over_to_the_section_that_it_blocked) {
    Info_Section heir = Section(2, "Title_Only");
    // Section 2 waits for section 1 to finish, and the view record also blocks it while S1 is
    // there; " s1" matches that name despite the space and the case.
    heir.int_Dependency_Section_Finished_ID = 1;
    Ship<Info_Section_View>(
        {{.int_ID = 1, .int_Section_ID = 2, .bln_Is_Enabled = true, .lststr_B_Section_Mixpanel_Name = {" s1"}}});
    Start({Limited(1, "Duration"), heir, Limited(3, "Date", "2025-03-07")});
    Go_To("2025-03-05 23:59:59");
    EXPECT_TRUE(Is_Shown(1));
    EXPECT_FALSE(Is_Shown(2));

    Home().Close_Canvas_All();
    // 23:59:59 plus 1.1 s is just past midnight. The change comes with the running clock, without
    // a restart or a rebuild by the test.
    phone.Wait(1.1);
    EXPECT_FALSE(Is_Shown(1));
    EXPECT_TRUE(Is_Shown(2));
    EXPECT_TRUE(Is_Shown(3));
    // An end date without a time means the start of that day, so 2025-03-07 itself is no longer
    // included.
    Go_To("2025-03-07 00:00:00");
    EXPECT_FALSE(Is_Shown(3));
}

TEST_F(Home_Sections, Welcome_picks_are_drawn_once) {
    Start({Section(3000, "Activity_Welcome", "Logic_Section_Welcome")});
    const auto picks = Activities(3000);
    EXPECT_THAT(picks, SizeIs(3));
    // A new draw at this start could give other picks; equal lists show that the first ones were
    // kept.
    phone.Start();
    EXPECT_EQ(Activities(3000), picks);
}

TEST_F(Home_Sections, Continue_lists_the_first_five_packs_that_were_left_half_way) {
    Start({Section(1, "Activity_Continue", "Logic_Section_Continue")});
    EXPECT_FALSE(Is_Shown(1));
    // 101 is still at index 0, 102 lacks its introduction and 103 is disabled below. That leaves
    // 104 to 109, six packs for five places, so 109 is cut.
    for (int id = 101; id <= 109; ++id) {
        Profile().Try_Add_Activity_Save(Make<Info_Activity_Save>(
            {.int_ActivityID = id, .int_Last_Known_Index = id == 101 ? 0 : 3, .bln_Has_Introduction = id != 102}));
    }
    Activity(103).bln_Is_Enabled = false;
    // The section was hidden at the start for want of packs, so it is asked to look at the saves
    // again.
    Home().Try_Section_Continue_ReEnable();
    EXPECT_TRUE(Is_Shown(1));
    EXPECT_THAT(Activities(1), ElementsAre(104, 105, 106, 107, 108));
}

TEST_F(Home_Sections, An_activity_is_named_after_its_explore_section_or_else_the_last_that_lists_it) {
    std::vector sections{Section(1, "Activity", "Specific", {101}), Section(2, "Activity", "Specific", {101, 102}),
                         Section(3, "Activity", "Specific", {102}), Section(4, "Activity", "Specific", {102, 103})};
    sections[0].str_Name_Canvas = sections[3].str_Name_Canvas = "Canvas_Home_Explore";
    sections[3].bln_Is_Enabled = false;
    Start(sections);
    // 101 takes S1 from explore although S2 comes later. 102 passes over the disabled S4 and takes
    // S3, but 103 is listed nowhere else and still gets S4.
    for (const auto& [id, name] : {std::pair{101, "S1"}, {102, "S3"}, {103, "S4"}, {104, "NA"}, {0, "NA"}}) {
        EXPECT_EQ(phone.Get<Master_Section>().Get_SectionName_ViaActivityID(id), name) << id;
    }
}

TEST_F(Home_Sections, Only_living_sections_and_items_follow_the_language) {
    Start({Section(1, "Activity", "Specific", {101})});
    // Holding these two keeps them alive through the rebuild below, which puts new objects in
    // their place. They must then keep their English texts.
    const auto old_item = Home().Get_OfActivity_Specific_Activity_ViaActivityID(101);
    const auto old_section = Home().Get_Specific_Section_ViaSectionID(1);
    Home().Enable_Initiate();
    phone.Get<Master_Loc>().Try_Set_Language("German");
    EXPECT_EQ(Shown<std::string>(Built(1), "name.text"), "Weitermachen");
    EXPECT_EQ(Shown<std::string>(Built(1), "activities.items.0.counter.text"), "16 Karten");
    EXPECT_EQ(Shown<std::string>(*old_section, "name.text"), "Where you left off");
    EXPECT_EQ(Shown<std::string>(*old_item, "counter.text"), "16 cards");
    EXPECT_EQ(old_item->Get_Screen_Name(), "Canvas_Home_ThisWeek");
}

TEST_F(Home_Sections, The_check_in_reports_at_the_tap_and_hides_its_thumbs_afterwards) {
    Start({Section(1, "Check_In")});
    fake::View(Built(1), "negative").Receive("command", std::string("Feedback_Negative"));
    EXPECT_EQ(Last_Event<std::string>("Section_Interaction", "Section_Interaction_Type"), "Feedback_Negative");
    EXPECT_EQ(std::get<std::string>(phone.analytics.user_properties.at("U_Section_CheckIn_Latest")), "Negative");
    // The tap is reported at once, while the thumbs stay up a moment longer.
    EXPECT_TRUE(Shown<bool>(Built(1), "answers.active"));
    phone.Wait(0.7);
    EXPECT_FALSE(Shown<bool>(Built(1), "answers.active"));
    EXPECT_THAT(Shown<std::vector<float>>(Built(1), "negativeConfetti.shapes"), Not(IsEmpty()));
}

TEST_F(Home_Sections, Building_the_shipped_home_screen_writes_the_profile_once) {
    phone.Start();
    // Emptying the saves makes the rebuild add them anew, and clearing the counts leaves out the
    // writes made by the start.
    Profile().Get_List_Info_Activity_Save().clear();
    phone.files.write_counts.clear();
    Home().Enable_Initiate();
    // A write for each added save would show here as a higher count.
    EXPECT_EQ(phone.files.write_counts[Database_Profile::Get_FileName()], 1);
}

} // namespace
} // namespace settee
