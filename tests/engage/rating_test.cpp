/*
 * Checks when the rating prompt opens and what each way of leaving it does to later attempts. The
 * fixture brings the profile to a state where a liked, long enough pack is all that is lacking; a
 * test then spoils one condition at a time. Order matters within a test, because triggers, day
 * count and earlier choices stay in force until they are reset.
 */
#include "devpanel/master_dev.h"
#include "engage/engage_fixture.h"
#include "engage/rating/master_rateus.h"
#include "records/info_activity.h"
#include "remote/master_production_build_settings.h"

namespace settee {
namespace {

class Rating : public Engage_Fixture {
protected:
    Rating() {
        Start_Welcomed();
        Profile().Dev_Adjust_Date_Logged(1);
    }

    [[nodiscard]] Master_RateUs& Prompt() const { return phone.Get<Master_RateUs>(); }

    // The defaults meet every condition, so a caller names only what it wants to spoil. Sentiment
    // and duration must be set before the attempt, which judges by them.
    bool Opens_After(const char* sentiment = "Liked", float seconds = 600, int activity_id = 101) {
        Prompt().Set_Pack_Rating_Sentiment(sentiment);
        Prompt().Set_Pack_Duration(seconds);
        Prompt().Try_Open_RateUs(Make<Info_Activity>({.int_ID = activity_id}));
        phone.Wait(0.5);
        // Holds the flag and the visible screen together on every attempt, whether it succeeds or
        // not.
        EXPECT_EQ(Prompt().Get_RateUs_Opened(), phone.Top_Screen() == "Canvas_RateUs_Prompt");
        return Prompt().Get_RateUs_Opened();
    }
};

TEST_F(Rating, It_takes_a_long_liked_pack_a_second_day_and_the_feature) {
    // The limit is inclusive: 599 seconds are too few, and the default of 600 is enough.
    EXPECT_FALSE(Opens_After("Liked", 599));
    EXPECT_FALSE(Opens_After("Disliked"));
    EXPECT_FALSE(Opens_After("Liked", 600, 0));

    Prompt().Reset_Triggers();
    EXPECT_FALSE(Prompt().Get_Passed_Criteria());

    Profile().Dev_Adjust_Date_Logged(-1);
    EXPECT_FALSE(Opens_After());
    Profile().Dev_Adjust_Date_Logged(1);

    phone.Get<Master_Production_Build_Settings>().Set_Is_RateUs_Allowed(false);
    EXPECT_FALSE(Opens_After());
    // The criteria pass even though the prompt stayed shut: the build setting is tested apart from
    // them.
    EXPECT_TRUE(Prompt().Get_Passed_Criteria());
    phone.Get<Master_Production_Build_Settings>().Set_Is_RateUs_Allowed(true);
    EXPECT_TRUE(Opens_After(" liked "));
}

TEST_F(Rating, Later_holds_it_back_for_a_week_from_midnight) {
    phone.Set_Clock("2025-03-05 18:00:00");
    ASSERT_TRUE(Opens_After());
    phone.Send("Later");

    phone.Set_Clock("2025-03-11 23:59:00");
    // Six days and almost six hours after the tap it is still held back. One minute later it
    // opens, short of seven full days, because the week runs from the midnight before the tap.
    EXPECT_FALSE(Opens_After());
    phone.Set_Clock("2025-03-12 00:00:00");
    EXPECT_TRUE(Opens_After());
    EXPECT_FALSE(Is_Present(Profile().Get_Refresh_Rate_Save_RateUs()));
}

TEST_F(Rating, Rate_is_final_even_when_the_store_fails) {
    phone.outside.reviews_work = false;
    ASSERT_TRUE(Opens_After());
    phone.Send("Rate");
    phone.Wait(1);
    // The prompt stays up for a while after the tap: still there after one second, gone after
    // three.
    EXPECT_TRUE(Prompt().Get_RateUs_Opened());
    phone.Wait(2);
    EXPECT_FALSE(Prompt().Get_RateUs_Opened());
    EXPECT_EQ(phone.outside.reviews_launched, 0);
    EXPECT_THAT(Recorded<int>("RateUs-Prompt_Rate", "Trigger_Activity_ID"), testing::ElementsAre(101));
    EXPECT_FALSE(Opens_After());
}

// The set-up makes all five tests fail at once: sentiment, duration, day count, already rated, and
// rate later.
TEST_F(Rating, Bypasses_must_cover_every_test_that_fails) {
    ASSERT_TRUE(Opens_After());
    phone.Send("Later");
    Prompt().Reset_Triggers();
    Profile().Dev_Adjust_Date_Logged(-1);
    Profile().Set_Has_RateUs_Occured(true);

    using S = Dev_Switches;
    const std::vector<std::vector<bool S::*>> sufficient{
        {&S::_bln_RateUs_ByPassAll},
        {&S::_bln_RateUs_Trigger_ByPass, &S::_bln_RateUs_Condition_ByPass},
        {&S::_bln_RateUs_ByPass_PackSentiment, &S::_bln_RateUs_ByPass_PackDuration, &S::_bln_RateUs_ByPass_DayCounter,
         &S::_bln_RateUs_ByPass_AlreadyRated, &S::_bln_RateUs_ByPass_RateLater},
    };
    for (const auto& bypasses : sufficient) {
        // The assignment clears every switch and yields the live object, so the writes below reach
        // the switches that the prompt reads.
        auto& switches = phone.Get<Master_Dev>().Get_Switches() = {};
        for (const auto bypass : bypasses) {
            switches.*bypass = true;
        }
        EXPECT_TRUE(Prompt().Get_Passed_Criteria());
        for (const auto bypass : bypasses) {
            // Taking away any single switch must fail, which proves that no set holds a
            // superfluous one. The switch is put back before the next is tried.
            switches.*bypass = false;
            EXPECT_FALSE(Prompt().Get_Passed_Criteria());
            switches.*bypass = true;
        }
    }
}

} // namespace
} // namespace settee
