// Years of daily use in virtual time, through the real controllers without a window. The couple plays
// packs on most days and skips some; the test keeps its own tally of what they did and holds the app's
// streak, weekly goal and counts against it every day. Memory in use must stay flat as the years pass.
#include "frame/clock/date_text.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/triggers.h"
#include "progress/goal/master_goal.h"
#include "progress/goal/specific_activity_goal.h"
#include "progress/streak/master_streak.h"
#include "stores/profile/database_profile.h"
#include "stress/run_size.h"
#include "support/pack_play.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's heap, without what it holds back after a free.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace settee;

// What the couple did, counted without the app.
struct Tally {
    static constexpr int goal_points = 5;

    void Finish(int day) {
        ++finished;
        if (++points_by_week[Week_Of(day)] == goal_points) {
            ++goals_reached;
        }
        if (days_used.empty() || days_used.back() != day) {
            run = !days_used.empty() && days_used.back() == day - 1 ? run + 1 : 1;
            longest = std::max(longest, run);
            days_used.push_back(day);
        }
    }
    // The streak as the app shows it: it lasts through a day that has not been used yet.
    [[nodiscard]] int Streak_On(int day) const { return !days_used.empty() && days_used.back() >= day - 1 ? run : 0; }
    // The first day is a Wednesday, and weeks turn on Mondays.
    static int Week_Of(int day) { return (day + 2) / 7; }

    int finished = 0;
    int goals_reached = 0;
    int run = 0;
    int longest = 0;
    std::vector<int> days_used;
    std::map<int, int> points_by_week;
};

constexpr std::array packs{101, 102, 103};

// Bytes handed out and not yet freed.
std::size_t Memory_In_Use() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return ::mallinfo2().uordblks;
#endif
}

std::string Evening_Of(int day) {
    return Write_Date(*Shift_Date(*Read_Date("2025-03-05 20:00:00"), day * 86400.0));
}

TEST(Years, StreakGoalAndCountsEqualTheCouplesOwnTallyAndMemoryStaysFlat) {
    const long days = stress::Run_Size("SETTEE_DAYS", 45);
    std::mt19937_64 random(stress::Seed());
    fake::Phone phone;
    phone.seed = random();
    phone.Skip_Welcome();
    phone.Set_Clock(Evening_Of(0));
    phone.Start();

    Tally tally;
    std::size_t memory_early = 0;
    for (int day = 0; day < days; ++day) {
        SCOPED_TRACE("on " + Evening_Of(day));
        if (day > 0) {
            // Some evenings the app is started anew; on others it comes back from the background.
            if (random() % 2 == 0) {
                phone.Set_Clock(Evening_Of(day));
                phone.Start();
            } else {
                phone.world->Set_Focus(false);
                phone.Wait(1);
                phone.Set_Clock(Evening_Of(day));
                phone.world->Set_Focus(true);
                phone.Wait(3);
            }
        }
        // One day in five is skipped, and on some days two packs are played.
        const int plays = random() % 5 == 0 ? 0 : 1 + static_cast<int>(random() % 3 == 0);
        for (int play = 0; play < plays; ++play) {
            if (play > 0) {
                phone.Start();
            }
            fake::Finish_Pack(phone, packs.at(random() % packs.size()));
            tally.Finish(day);
        }

        const auto& streak = phone.Get<Master_Streak>();
        ASSERT_EQ(streak.Get_Streak_Current(), static_cast<float>(tally.Streak_On(day)));
        ASSERT_EQ(streak.Get_Streak_Longest(), static_cast<float>(tally.longest));
        const auto goal = phone.Get<Master_Goal>().Get_Specific_Activity_Goal();
        ASSERT_TRUE(goal);
        ASSERT_EQ(goal->Get_Points_Text(), std::to_string(tally.points_by_week[Tally::Week_Of(day)]) + " of 5");
        ASSERT_EQ(phone.Get<Master_Achievement>().Get_Amount_Current_ViaTrigger(trigger::Goal_Finish),
                  static_cast<float>(tally.goals_reached));
        ASSERT_EQ(phone.Get<Database_Profile>().Get_Activity_Pack_Finish_Count_NonUnique(),
                  static_cast<float>(tally.finished));

        // What the fake phone keeps of what left the app is not the app's memory.
        phone.analytics.events.clear();
        phone.log.lines.clear();
        if (day == days / 5) {
            memory_early = Memory_In_Use();
        }
    }
    const double growth = static_cast<double>(Memory_In_Use()) / static_cast<double>(memory_early);
    std::cout << days << " days: memory in use at the end is " << growth << " times that after " << days / 5 << " days"
              << std::endl;
    EXPECT_LT(growth, 1.5);
}

} // namespace
