/*
 * Checks how Master_Timer reads, writes, compares and shifts dates held as text, and how it
 * reckons from the present moment. The Date_Text tests call static functions and need no phone.
 * The tests on the Timer fixture set the phone's clock first, since their answers depend on it.
 * Input that cannot be worked with gives a fixed answer, such as error_date, zero or false.
 */
#include "frame/clock/master_timer.h"
#include "records/info_refresh_rate.h"
#include "support/fake_phone.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using namespace settee;

// The answer when no date can be worked out. It reads as a real date itself, so a caller has to
// compare with it to notice the failure.
const std::string error_date = "2112-12-12 00:00:00";

struct Timer : testing::Test {
    fake::Phone phone;
    // Declared after the phone because it is built from it. The world holds just this component
    // and none of the rest of the app.
    Master_Timer& timer = phone.New_World().Add_Persistent<Master_Timer>();
};

// Outer white space is dropped, a missing time means midnight, and AM and PM may be in any case.
// Twelve is the odd hour: 12:00:01 PM stays 12, while 12:30 am becomes 00:30.
TEST(Date_Text, ReadsEveryAcceptedForm) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {" 2024-03-05 15:42:10\n", "2024-03-05 15:42:10"}, {"2024-02-29", "2024-02-29 00:00:00"},
        {"2024-03-05 7:05", "2024-03-05 07:05:00"},        {"2023-11-11 12:00:01 PM", "2023-11-11 12:00:01"},
        {"2024-03-05 12:30 am", "2024-03-05 00:30:00"},    {"2024-03-05 1:02:03 pM", "2024-03-05 13:02:03"},
        {"0001-01-01 00:00:01", "0001-01-01 00:00:01"},    {"9999-12-31 23:59:59", "9999-12-31 23:59:59"}};
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(Write_Date(Master_Timer::Try_Convert_Date_To_DateTime(text)), written) << text;
    }
}

// The parts of the date need their full width, so 2024-3-5 fails although the hour in 7:05 may
// have one digit. With PM the hour has to fit a twelve-hour clock, which rules out 13:00 PM.
TEST(Date_Text, RefusesEverythingElse) {
    for (const char* text :
         {"", "soon", "2023-02-29", "2024-13-01", "2024-3-5", "0000-01-01", "12024-03-05", "2024-03-05T10:00:00",
          "2024-03-05 10", "2024-03-05 24:00", "2024-03-05 10:60", "2024-03-05 10:00:", "2024-03-05 10:00:00.5",
          "2024-03-05 13:00 PM", "2024-03-05 1:00 P"}) {
        EXPECT_FALSE(Master_Timer::Get_Is_Real_Date(text)) << text;
    }
}

TEST(Date_Text, ComparesCalendarDays) {
    EXPECT_TRUE(Master_Timer::Get_Is_Same_Date_IgnoreTime("2024-03-05 23:59:59", "2024-03-05"));
    EXPECT_FALSE(Master_Timer::Get_Is_Same_Date_IgnoreTime("2024-03-05 23:59:59", "2024-03-06 00:00:00"));
    EXPECT_TRUE(Master_Timer::Get_Is_Same_Date_IgnoreTime("", ""));
    // Two texts that cannot be read count as the same day, yet an empty one differs from "other".
    EXPECT_TRUE(Master_Timer::Get_Is_Same_Date_IgnoreTime("one", "other"));
    EXPECT_FALSE(Master_Timer::Get_Is_Same_Date_IgnoreTime("", "other"));
    EXPECT_EQ(Master_Timer::Try_Convert_Date_To_DayOfTheWeek("2024-03-09 23:00:00"), 6);
}

TEST(Date_Text, ShiftsAndMeasures) {
    const std::string date = "2024-03-05 10:00:00";
    // Five days back from 5 March is 29 February, as 2024 is a leap year, and the half day then
    // takes 10:00 back to 22:00 on the 28th.
    EXPECT_EQ(Master_Timer::Try_Manipulate_Add_Days(date, -5.5F), "2024-02-28 22:00:00");
    // Parts of a second are cut off, not rounded.
    EXPECT_EQ(Master_Timer::Try_Manipulate_Add_Seconds(date, 59.9F), "2024-03-05 10:00:59");
    EXPECT_EQ(Master_Timer::Try_Manipulate_NoTime(date), "2024-03-05 00:00:00");
    // The result is the second date minus the first, so it is negative when the second is earlier.
    EXPECT_EQ(Master_Timer::Get_Duration_Between_FromDate_ToDate(date, "2024-03-04 10:00:00"), -86400);
    EXPECT_EQ(Master_Timer::Get_Duration_Between_FromDate_ToDate(date, ""), 0);
    EXPECT_EQ(Master_Timer::Try_Convert_Seconds_To_Days_RoundUp(86401, true), 2);
    EXPECT_EQ(Master_Timer::Try_Convert_Seconds_To_Days_RoundUp(-5, false), 0);

    EXPECT_EQ(Master_Timer::Try_Manipulate_Add_Seconds("", 1), error_date);
    // Three million days pass the year 9999, and a million days back go before the year 1. 1e38 is
    // too large for an integer count, and NaN slips through plain comparisons with a limit, so
    // both must be caught before a conversion.
    for (const float days : {3e6F, -1e6F, 1e38F, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(Master_Timer::Try_Manipulate_Add_Days(date, days), error_date) << days;
    }
}

TEST_F(Timer, NowFollowsTheDeveloperOffset) {
    phone.Set_Clock("2024-03-05 15:42:10");
    timer.Dev_Set_Time_Offset(86400);
    EXPECT_EQ(timer.Get_Now_withTime(true), "2024-03-06 15:42:10");
    EXPECT_EQ(timer.Get_Now_withTime(false), "2024-03-06 00:00:00");
    EXPECT_EQ(timer.Dev_Get_Now_withTime_NoOffset(), "2024-03-05 15:42:10");
}

TEST_F(Timer, BothEndsOfAWindowAreInside) {
    // An end date without a time means its first moment, so the window closes at midnight as 6
    // March begins, not at the end of that day.
    const std::vector<std::pair<std::string, bool>> cases{{"2024-03-04 23:59:59", false},
                                                          {"2024-03-05 00:00:00", true},
                                                          {"2024-03-06 00:00:00", true},
                                                          {"2024-03-06 00:00:01", false}};
    for (const auto& [now, inside] : cases) {
        phone.Set_Clock(now);
        EXPECT_EQ(timer.Get_Is_Now_Within_StartDate_EndDate("2024-03-05", "2024-03-06"), inside) << now;
    }
    EXPECT_FALSE(timer.Get_Is_Now_Before_Date("never"));
}

TEST_F(Timer, FindsTheCurrentPeriodHoweverOldTheCycle) {
    const auto rate = std::make_shared<Info_Refresh_Rate>();
    rate->int_ID = 1;
    rate->str_Date_Start = "2024-01-01";
    rate->flt_Duration = 86400;
    // A period's start has to lie strictly before now. At midnight on 3 January exactly two days
    // have passed, and the answer is still 2 January. At the very start of the cycle no period has
    // begun, which gives error_date. The last case is about 1.6 billion seconds on, where
    // neighbouring floats are 128 apart, so a float count would lose the one second that decides.
    const std::vector<std::pair<std::string, std::string>> cases{{"2024-01-01 00:00:00", error_date},
                                                                 {"2024-01-01 00:00:01", "2024-01-01 00:00:00"},
                                                                 {"2024-01-03 00:00:00", "2024-01-02 00:00:00"},
                                                                 {"2074-06-15 00:00:01", "2074-06-15 00:00:00"}};
    for (const auto& [now, start] : cases) {
        phone.Set_Clock(now);
        EXPECT_EQ(timer.Get_Start_Date_viaRefreshRate(rate), start) << now;
    }
    // A period without a positive length cannot be counted in.
    for (const float duration : {0.0F, -86400.0F}) {
        rate->flt_Duration = duration;
        EXPECT_EQ(timer.Get_Start_Date_viaRefreshRate(rate), error_date);
    }
    EXPECT_EQ(timer.Get_Start_Date_viaRefreshRate(nullptr), error_date);
}

TEST_F(Timer, WaitsForTheNextHourAndWeekday) {
    phone.Set_Clock("2024-03-04 08:00:00"); // a Monday
    // It is exactly 8 o'clock, and an hour that has just struck counts as tomorrow's.
    EXPECT_EQ(timer.Get_Duration_ToClosest_Hour(8), 86400);
    EXPECT_EQ(timer.Get_Duration_Between_Now_To_DayName("Monday", 9), 3600);
    // Seven o'clock on this Monday has passed, so the wait is a week less one hour.
    EXPECT_EQ(timer.Get_Duration_Between_Now_To_DayName("Monday", 7), 7 * 86400 - 3600);
    EXPECT_EQ(timer.Get_Duration_Between_Now_To_DayName("Sunday", 9), 6 * 86400 + 3600);
    // An unknown day name leaves just the hour to wait for: 7 o'clock tomorrow, 23 hours away.
    EXPECT_EQ(timer.Get_Duration_Between_Now_To_DayName("NoDay", 7), 86400 - 3600);
}

} // namespace
