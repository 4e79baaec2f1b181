/*
 * Plays the screens that follow a finished pack and checks which of them come, and in what order.
 * The fixture replaces two packaged files before the phone starts, Finish_First_Pack plays the
 * pack, and Follow_The_Chain taps its way back to the home screen and returns the names it met.
 * Meet_Rating_Criteria, called between those two, changes how the chain ends: with it the rating
 * prompt comes and the offer of reminders does not.
 */
#include "engage/rating/master_rateus.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/master_achievement_earned.h"
#include "stores/profile/database_profile.h"
#include "support/pack_play.h"
#include "support/views.h"

#include <gmock/gmock.h>

namespace {

using namespace settee;
using testing::ElementsAre;

// One pack completes the weekly goal, and is enough for the offer of reminders.
class Result_Chain : public testing::Test {
protected:
    Result_Chain() {
        // The goal asks for 1 point and activity 600 is worth 1, so finishing that activity once
        // is enough.
        phone.package.replaced["Files/File_Goal.txt"] =
            R"({"databaseInfoGoal":[{"int_ID":1,"int_Activity_ID":600,"bln_Is_Enabled":true,
                "flt_Points_To_Complete":1,"flt_Points_Worth_Activity":1}]})";
        phone.package.replaced["Files/File_Threshold.txt"] =
            R"({"databaseInfoThreshold":[{"int_ID":1,"str_Name":"Threshold_Notifications_TotalPlayedCount",
                "bln_Is_Enabled":true,"flt_Value":1}]})";
        phone.Skip_Welcome();
    }

    // As a couple who has had the weekly goal explained before.
    void Finish_First_Pack() {
        phone.Start();
        // The flag is set on the running profile, and the second start then comes up with it
        // already in place.
        phone.Get<Database_Profile>().Set_Has_Passed_Goal_Requirement(true);
        phone.Start();
        fake::Finish_Pack(phone, 101);
    }

    void Meet_Rating_Criteria() {
        phone.Get<Master_RateUs>().Set_Pack_Duration(3600);
        phone.Get<Database_Profile>().Get_Info()->flt_Logged_Date_Counter = 30;
    }

    // Moves on from each screen until the home screen is back, and answers those that came after the summary.
    std::vector<std::string> Follow_The_Chain() {
        const std::map<std::string, std::string> ways_on{{"Canvas_Goal_Progress", "Continue"},
                                                         {"Canvas_RateUs_Prompt", "Later"},
                                                         {"Canvas_Notifications_Prompt", "Notnow"}};
        std::vector<std::string> seen;
        // More than one screen means that something still lies above the home screen. The limit of
        // 20 taps ends the loop if a screen refuses to close, so that the test fails instead of
        // hanging.
        for (int taps = 0; taps < 20 && phone.Screens().size() > 1; ++taps) {
            const std::string screen = phone.Top_Screen();
            if (screen == "Canvas_Progress_Summary") {
                // Whatever came before the summary is forgotten here, so the answer begins with
                // the screen after it.
                seen.clear();
            } else if (seen.empty() || seen.back() != screen) {
                // A screen that is still on top after a tap is listed once, as when several
                // achievement cards are accepted one by one.
                seen.push_back(screen);
            }
            phone.Wait(3);
            if (screen == "Canvas_Achievement_Earned") {
                fake::View(phone.Get<Master_Achievement_Earned>(), "cards.items.0")
                    .Receive("command", std::string("Accept"));
                // The card itself took the answer, so the general tap below is skipped.
                continue;
            }
            phone.Send(ways_on.contains(screen) ? ways_on.at(screen) : "Close");
        }
        return seen;
    }

    fake::Phone phone;
};

TEST_F(Result_Chain, Each_screen_with_something_to_show_comes_in_its_turn) {
    Finish_First_Pack();
    Meet_Rating_Criteria();
    EXPECT_THAT(Follow_The_Chain(), ElementsAre("Canvas_Goal_Progress", "Canvas_Achievement_Earned", "Canvas_Streak",
                                                "Canvas_RateUs_Prompt"));
}

TEST_F(Result_Chain, The_offer_of_reminders_comes_last_and_a_repeat_shows_only_the_goal) {
    Finish_First_Pack();
    EXPECT_EQ(Follow_The_Chain().back(), "Canvas_Notifications_Prompt");

    fake::Finish_Pack(phone, 101);
    // This is a reference to the live list, so the last check sees it as the chain left it. The
    // check in between makes sure that there were marks to clear.
    const auto& marks = phone.Get<Master_Achievement>().Get_List_Info_Achievement_Save_Made_Progress();
    ASSERT_FALSE(marks.empty());
    EXPECT_THAT(Follow_The_Chain(), ElementsAre("Canvas_Goal_Progress"));
    EXPECT_TRUE(marks.empty());
}

// The criteria are met but the prompt may not show. The chain then stops at the streak, and the
// offer of reminders does not take the empty place.
TEST_F(Result_Chain, A_rating_prompt_that_is_switched_off_still_ends_the_chain) {
    phone.settings.Override(R"({"IsBuild_RateUs_Allowed":false})");
    Finish_First_Pack();
    Meet_Rating_Criteria();
    EXPECT_EQ(Follow_The_Chain().back(), "Canvas_Streak");
}

TEST_F(Result_Chain, Achievements_left_unseen_open_above_the_home_screen_at_the_next_start) {
    Finish_First_Pack();
    // The chain is left untouched, so after this start the achievements have to come from what was
    // saved.
    phone.Start();
    EXPECT_THAT(phone.Screens(), ElementsAre("Canvas_Home_ThisWeek", "Canvas_Achievement_Earned"));
}

} // namespace
