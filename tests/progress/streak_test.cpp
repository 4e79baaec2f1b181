/*
 * Checks the daily streak at two levels: the plain functions that compare dates, and the running
 * app that logs days, reports lost runs and celebrates whole weeks. In the app tests a launch
 * decides whether the last run still stands, and a counted finish adds the day to it.
 */
#include "progress/progress_fixture.h"
#include "progress/streak/master_streak.h"
#include "support/five_years.h"

namespace {

using namespace settee;
using fake::Shown;

// Consecutive days of March 2025, whose 2nd is a Sunday.
std::vector<std::string> March(int first, int last) {
    std::vector<std::string> dates;
    for (int day = first; day <= last; ++day) {
        // Adding 100 and cutting the first digit pads the day to two places: 5 becomes 105 and
        // then 05.
        dates.push_back("2025-03-" + std::to_string(100 + day).substr(1) + " 20:00:00");
    }
    return dates;
}

TEST(Streak_Run, ContinuesOnItsLastDayAndOnTheNextWhateverTheTime) {
    // Calendar days decide, not hours: two minutes across midnight continue a run and so do almost
    // 48 hours, but 24 hours and 2 minutes that skip the 4th do not. A clock set back within the
    // same day is accepted, a last day in the future is not.
    const std::vector<std::tuple<std::string, std::string, bool>> cases{
        {"2025-03-04 23:59:00", "2025-03-05 00:01:00", true},
        {"2025-03-04 00:01:00", "2025-03-05 23:59:00", true},
        {"2025-03-05 20:00:00", "2025-03-05 08:00:00", true},
        {"2025-03-03 23:59:00", "2025-03-05 00:01:00", false},
        {"2025-03-06 00:01:00", "2025-03-05 23:59:00", false},
        {"rubbish", "2025-03-05 10:00:00", false},
        {"", "2025-03-05 10:00:00", true},
        {"", "rubbish", false}};
    for (const auto& [last, date, continues] : cases) {
        EXPECT_EQ(streak::Continues({&last, 1}, date), continues) << last << " to " << date;
    }
}

TEST(Streak_Run, MarksItsDaysFromSundayOn) {
    // The week shown is the one holding the last date. For 6 to 10 March that week starts on
    // Sunday the 9th, so only the 9th and 10th are marked; with no dates nothing is.
    const std::vector<std::tuple<int, int, std::string>> cases{
        {6, 10, "xx....."}, {4, 6, "..xxx.."}, {1, 15, "xxxxxxx"}, {1, 9, "x......"}, {1, 0, "......."}};
    for (const auto& [first, last, expected] : cases) {
        std::string marks;
        for (const bool is_on : streak::Days_Of_Last_Week(March(first, last))) {
            marks += is_on ? 'x' : '.';
        }
        EXPECT_EQ(marks, expected) << first << " to " << last;
    }
}

struct Streak : Progress_Fixture {
    Master_Streak& Keeper() { return phone.Get<Master_Streak>(); }
};

TEST_F(Streak, FiveYearsOfDailyUseGoOnTheNextDay) {
    constexpr float days = 5 * 365;
    phone.files.contents[file] = To_Json(fake::Profile_After({.last_day = "2025-03-04", .days = 5 * 365}));
    phone.Start();
    EXPECT_EQ(Keeper().Get_Streak_Current(), days);
    EXPECT_EQ(Keeper().Get_Sets_Count(), 1);
    EXPECT_EQ(Events("Streak_Lost"), 0);
    // The launch itself logs 5 March, giving 1826, while the streak stays at 1825 until something
    // is finished.
    EXPECT_EQ(phone.Get<Database_Profile>().Get_Logged_Date_Counter(), days + 1);
    EXPECT_EQ(phone.Get<Database_Profile>().Get_Score_Finish_Count(), std::floor(days / 7));
    EXPECT_THAT(phone.log.lines, testing::IsEmpty());
}

TEST_F(Streak, GrowsByOneADayAndIsLostAtTheLaunchAfterADayOff) {
    Launch();
    EXPECT_EQ(Events("Streak_Lost"), 0);
    Count(pack, 2);
    EXPECT_EQ(Keeper().Get_Streak_Current(), 1);

    // A new day leaves the button unlit until its first finish, though the run is still alive.
    Launch_On("2025-03-06 21:00:00");
    EXPECT_FALSE(Shown<bool>(Keeper().Get_Button(), "lit"));
    Count();
    EXPECT_TRUE(Shown<bool>(Keeper().Get_Button(), "lit"));
    EXPECT_EQ(Shown<std::string>(Keeper().Get_Button(), "count.text"), "2");

    Launch_On("2025-03-08 09:00:00");
    EXPECT_EQ(Latest<float>("Streak_Lost", "Streak_Current_uCount"), 2);
    EXPECT_EQ(Latest<float>("Streak_Lost", "Streak_Days_Since_Last_Login"), 1);
    EXPECT_EQ(User_Property<float>("U_Streak_Current_uCount"), 0);

    // An empty run is never lost.
    Launch_On("2025-03-20 09:00:00");
    Count();
    // The finish on the 20th goes into the second run, not a third. Its length of 1 leaves the
    // longest at 2.
    EXPECT_EQ(On_Disk().lstinfo_Date_Logged.size(), 2);
    EXPECT_FALSE(Latest<bool>("Streak_Updated", "Streak_Is_Current_Longest"));
    EXPECT_EQ(Achievements().Get_Amount_Current_ViaTrigger("Streak_Longest"), 2);
}

TEST_F(Streak, LoggingADayWithoutAnyRunOpensOne) {
    Launch();
    phone.Get<Database_Profile>().Get_List_Date_Logged().clear();
    Keeper().Dev_Update_Visual();
    Count();
    EXPECT_EQ(On_Disk().lstinfo_Date_Logged.at(0)->lststr_Value.size(), 1);
}

TEST_F(Streak, OnlyWholeWeeksAreCelebrated) {
    // The clock must be set before the launch, so that the app starts on the day after the logged
    // run ends.
    phone.Set_Clock("2025-03-15 10:00:00");
    Launch({.lstinfo_Date_Logged = {Make<Info_LstStr>({March(1, 14)})}});
    Keeper().Open_Canvas("Test", true);
    EXPECT_EQ(Shown<std::string>(Keeper(), "panel.headline.text"), "14 days in a row!");
    EXPECT_THAT(Shown<std::string>(Keeper(), "panel.description.text"), testing::HasSubstr("week 2"));
    EXPECT_FALSE(Shown<std::vector<float>>(Keeper(), "panel.celebration.front.shapes").empty());

    // Day 15 is no multiple of 7, so the celebration shapes must be gone.
    Count();
    Keeper().Open_Canvas("Test", false);
    EXPECT_EQ(Shown<std::string>(Keeper(), "panel.headline.text"), "Day 15 of your streak");
    EXPECT_TRUE(Shown<std::vector<float>>(Keeper(), "panel.celebration.front.shapes").empty());

    Keeper().Try_Canvas_Click("Close");
    EXPECT_TRUE(Keeper().Get_Has_Made_Progress()) << "the input block holds the tap back";
    phone.Wait(0.5);
    phone.Send("Close");
    EXPECT_FALSE(Keeper().Get_Has_Made_Progress());
}

} // namespace
