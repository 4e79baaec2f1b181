/*
 * Ships display rules for home sections, starts the app at chosen times and checks which sections
 * appear. Shown_At turns a run of starts into a string of digits, one per start, so each expected
 * string reads as a timeline. The saved counts carry over from start to start, so the order of the
 * times matters.
 */
#include "home/home_fixture.h"
#include "home/section/master_sectionview.h"
#include "records/info_section_view_save.h"

namespace settee {
namespace {

class Home_View_Rules : public Home_Fixture {
protected:
    static Info_Section_View For(int section_id, Info_Section_View rule) {
        // One number serves as both ids, so the save looked up by rule id 1 belongs to section 1.
        rule.int_ID = rule.int_Section_ID = section_id;
        rule.bln_Is_Enabled = true;
        return rule;
    }
    // Starts the app at each of the times, and answers with a digit for each whether section 1 was shown.
    std::string Shown_At(const Info_Section_View& rule, const std::vector<std::string>& times) {
        Ship<Info_Section_View>({For(1, rule)});
        Ship<Info_Section>({Section(1, "Explore")});
        std::string shown;
        for (const std::string& time : times) {
            // Each time is a day of the month and an hour, as "05 10:00"; the prefix and suffix
            // complete it.
            Start_Again("2025-03-" + time + ":00");
            shown += Is_Shown(1) ? '1' : '0';
        }
        return shown;
    }
};

TEST_F(Home_View_Rules, A_minimum_is_inclusive_and_a_maximum_exclusive) {
    // The days logged run 1, 1, 2, 3, 4: a second start on the 5th adds none, nor do the days
    // without a start. Only 2 and 3 lie within 2 to 4.
    EXPECT_EQ(Shown_At({.bln_C_Is_Days_Logged = true,
                        .flt_C_Days_Logged_Min = 2,
                        .flt_C_Days_Logged_Max = 4,
                        .bln_C_Is_Sessions_Logged = true},
                       {"05 10:00", "05 11:00", "09 10:00", "10 10:00", "11 10:00"}),
              "00110");
}

TEST_F(Home_View_Rules, A_cool_down_needs_more_than_its_minimum_and_the_cap_ends_it_all) {
    // The second start is one session after the showing, not more than 1; the third is two. By the
    // fifth the cool-down has passed again, but two showings have used up the cap.
    EXPECT_EQ(
        Shown_At(
            {.bln_F_Has_Generate_Max = true, .flt_F_Generate_Max = 2, .bln_F_Has_CD = true, .flt_F_CD_Sessions_Min = 1},
            {"05 10:00", "05 11:00", "05 12:00", "05 13:00", "05 14:00"}),
        "10100");
}

TEST_F(Home_View_Rules, Calendar_days_count_in_fractions) {
    // 11 hours is 0.46 of a day, 13 hours 0.54. From the showing at 23:00, 23 hours is still too
    // short and 25 is enough.
    EXPECT_EQ(Shown_At({.bln_C_Is_Days_Calendar = true,
                        .flt_C_Days_Calendar_Min = 0.5,
                        .bln_F_Has_CD = true,
                        .flt_F_CD_Days_Calendar_Min = 1},
                       {"05 10:00", "05 21:00", "05 23:00", "06 22:00", "07 00:00"}),
              "00101");
}

TEST_F(Home_View_Rules, A_built_section_counts_one_showing_and_one_interaction) {
    ASSERT_EQ(Shown_At({.bln_C_Is_Interaction = true, .flt_C_Interaction_Max = 2}, {"05 10:00"}), "1");
    Home().Dev_Force_Refresh_Sections();
    Built(1).Try_Canvas_Click("Anything");
    Built(1).Try_Canvas_Click("Anything");
    Home().Enable_Initiate();
    // Two clicks on the same built section count once, so the interactions stand at 1, under the
    // maximum of 2.
    EXPECT_EQ(Profile().Get_Section_View_Save_ViaID(1)->flt_Generate_Counter, 2);
    ASSERT_TRUE(Is_Shown(1));

    // This click is the second interaction, which reaches the exclusive maximum.
    Built(1).Try_Canvas_Click("Anything");
    phone.Start();
    EXPECT_FALSE(Is_Shown(1));
}

TEST_F(Home_View_Rules, Only_an_earlier_legitimate_section_blocks) {
    const auto blocked_by = [](int id, std::vector<std::string> names) {
        return For(id, {.lststr_B_Section_Mixpanel_Name = std::move(names)});
    };
    // Section 1 names nothing, itself, a later section and an unknown one, so it shows. It blocks
    // 2, and 2, being hidden, cannot block 3.
    Ship<Info_Section_View>({blocked_by(1, {"", "S1", "S3", "Missing"}), blocked_by(2, {"S1"}), blocked_by(3, {"S2"})});
    Start({Section(1, "Title_Only"), Section(2, "Title_Only"), Section(3, "Title_Only")});
    EXPECT_TRUE(Is_Shown(1));
    EXPECT_FALSE(Is_Shown(2));
    EXPECT_TRUE(Is_Shown(3));
    // Asked after the start, section 3 does count; its name matches whatever the case and comes
    // back as the section spells it.
    EXPECT_EQ(phone.Get<Master_SectionView>().Get_Section_Name_Blocker(Make(blocked_by(1, {"S1", "S2", "s3"}))), "S3");
}

TEST_F(Home_View_Rules, An_unanswered_question_fails_both_ways_and_a_skipped_one_is_not_filled) {
    Start({});
    const auto passes = [this](bool filled) {
        return phone.Get<Master_SectionView>().Get_Passed_Section_View_Criteria(
            Make(For(1, {.bln_C_Is_LivingTogether = true, .bln_C_Is_LivingTogether_Filled = filled})));
    };
    EXPECT_FALSE(passes(true));
    EXPECT_FALSE(passes(false));
    for (const auto& [option, filled] : {std::pair{" na", false}, {" ", false}, {"Yes", true}}) {
        Profile().Save_MoreInfo_Save(Make<Info_MoreInfo_Save>(
            {.str_Question_Name = "Living-Together", .int_ID = 1, .lststr_Option_Name = {option}}));
        EXPECT_TRUE(passes(filled)) << option;
        EXPECT_FALSE(passes(!filled)) << option;
    }
}

} // namespace
} // namespace settee
