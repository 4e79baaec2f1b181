#include "journeys/journey.h"
#include "progress/achievement/master_achievement_list.h"
#include "stores/database_ab_setup.h"
#include "support/pack_play.h"

namespace {

using namespace settee;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::SizeIs;
using namespace std::chrono_literals;

class Progress_Journey : public Journey {
protected:
    // An evening counted from the 1st of March 2025, whose 3rd is a Monday.
    void Start_On(int day) {
        phone.clock.now = fake::Parse_Time("2025-03-01 20:00:00") + std::chrono::days(day - 1);
        phone.Skip_Welcome();
        Start();
    }

    // Long enough, when liked on a later day than the first, to be asked for a rating.
    static constexpr std::chrono::seconds long_play = 11min;

    void Finish(int pack, std::chrono::seconds played = {}) {
        fake::Finish_Pack(phone, pack, played);
        Wait(0.5);
    }

    void Use_Short_Flow() const {
        phone.Get<Database_AB_Setup>().Get_Info_ViaName("AB_Finish_Flow")->bln_Value = true;
        phone.Get<Database_AB_Setup>().Get_Info_ViaName("AB_Weekly_Goal_Size")->bln_Value = true;
    }

    // Takes the main action of every screen until the home screen is back, and names the screens.
    // Achievements that follow each other are one screen.
    std::vector<std::string> Walk_The_Chain() {
        const std::map<std::string, std::string> actions{
            {"Goal_Explanation", "Continue"},  {"Progress_Summary", "Close"}, {"Goal_Progress", "Continue"},
            {"Achievement_Earned", "Accept"},  {"Streak", "Close"},           {"RateUs_Prompt", "Later"},
            {"Notifications_Prompt", "Notnow"}};
        std::vector<std::string> screens;
        while (!phone.Top_Screen().starts_with("Canvas_Home") && screens.size() < 12) {
            screens.push_back(phone.Top_Screen().substr(std::string_view("Canvas_").size()));
            Tap(actions.at(screens.back()));
        }
        screens.erase(std::unique(screens.begin(), screens.end()), screens.end());
        return screens;
    }

    std::vector<std::string> Evening(int day, int pack, std::chrono::seconds played = {}) {
        Start_On(day);
        Finish(pack, played);
        return Walk_The_Chain();
    }

    void Answer_The_Question_Of_The_Day() {
        Tap("Activity_Daily_Interact");
        Tap("Close_Game");
        Walk_The_Chain();
    }

    [[nodiscard]] std::vector<std::string> Earned() const {
        std::vector<std::string> names;
        for (const auto& event : phone.analytics.Named("Achievement_Earned")) {
            names.push_back(std::get<std::string>(event.properties.at("Achievement_Name")));
        }
        return names;
    }
};

// Each activity stands once on a home tab, whatever the picks of the day and the week, for as long as none is left
// half-way (that one comes back under "Where you left off" too).
TEST_F(Progress_Journey, Six_weeks_of_evenings_show_no_activity_twice_on_a_tab) {
    const std::vector<int> packs{118, 151, 104, 101, 152, 102, 201, 113, 105, 153, 115, 119, 103, 106};
    for (int evening = 0; evening < 6 * 7; ++evening) {
        Start_On(5 + evening);
        for (const char* tab : {"Explore", "This week"}) {
            Tap("Open_Canvas", tab);
            std::map<std::string, int> tiles;
            for (const auto& target : driver->Targets()) {
                if (target.command.ends_with("_Interact")) {
                    EXPECT_EQ(++tiles[target.text], 1) << target.text << " on " << tab << ", evening " << evening;
                }
            }
        }
        Answer_The_Question_Of_The_Day();
        Finish(packs.at(evening % packs.size()), 15min);
        Walk_The_Chain();
    }
}

// Badges are keepsakes: a first evening earns a couple of them, whatever they play, and not a shower.
class First_Evening : public Progress_Journey, public testing::WithParamInterface<int> {};

TEST_P(First_Evening, Earns_no_more_than_two_achievements) {
    Start_On(3);
    Answer_The_Question_Of_The_Day();
    Finish(GetParam(), 25min);
    Walk_The_Chain();
    EXPECT_THAT(Earned(), SizeIs(Le(2U)));
}

// A question pack of a topic, a game, and the exercise that has an achievement of its own.
INSTANTIATE_TEST_SUITE_P(Packs, First_Evening, testing::Values(104, 155, 201));

// A question of the day and a pack every evening: each of the first three weeks leaves something to keep.
TEST_F(Progress_Journey, The_first_weeks_still_earn_a_few_achievements_each_week) {
    const std::vector<int> packs{101, 151, 104, 118, 152, 102, 201, 113, 105, 153, 115,
                                 119, 103, 106, 154, 121, 110, 202, 120, 107, 114};
    std::vector<std::size_t> earned_by_week;
    std::size_t earned_before = 0;
    for (std::size_t evening = 0; evening < packs.size(); ++evening) {
        Start_On(3 + static_cast<int>(evening));
        Answer_The_Question_Of_The_Day();
        Finish(packs.at(evening), 15min);
        Walk_The_Chain();
        if (evening % 7 == 6) {
            earned_by_week.push_back(Earned().size() - earned_before);
            earned_before = Earned().size();
        }
    }
    EXPECT_THAT(earned_by_week, ElementsAre(Ge(2U), Ge(2U), Ge(2U))) << testing::PrintToString(Earned());
}

TEST_F(Progress_Journey, Three_weeks_of_goals_streaks_and_achievements) {
    EXPECT_THAT(Evening(3, 101), ElementsAre("Goal_Explanation", "Progress_Summary", "Achievement_Earned", "Streak"));
    EXPECT_THAT(driver->Texts(), Contains("1 of 5"));
    EXPECT_THAT(Evening(4, 101), ElementsAre("Progress_Summary", "Streak"));
    EXPECT_THAT(Evening(5, 101), ElementsAre("Progress_Summary", "Achievement_Earned", "Streak"));
    EXPECT_THAT(Evening(6, 102, long_play),
                ElementsAre("Progress_Summary", "Achievement_Earned", "Streak", "RateUs_Prompt"));
    EXPECT_THAT(Evening(7, 103), ElementsAre("Progress_Summary", "Goal_Progress", "Achievement_Earned", "Streak",
                                             "Notifications_Prompt"));
    Evening(8, 104);
    Evening(9, 105);

    Start_On(10);
    EXPECT_THAT(driver->Texts(), Contains("0 of 5"));
    Tap("Open_Streak");
    EXPECT_THAT(driver->Texts(), Contains("7 days in a row!"));

    Start_On(18);
    Tap("Open_Streak");
    EXPECT_THAT(driver->Texts(), Contains("Ready for a streak?"));
    Tap("Close");
    phone.Get<Master_Achievement_List>().Open_Canvas();
    Wait(0.5);
    Tap("Open_Detail");
    EXPECT_THAT(driver->Texts(), Contains("7 of 14"));
}

TEST_F(Progress_Journey, The_short_flow_passes_over_the_summary_and_the_streak) {
    Use_Small_German_Phone();
    Start_On(3);
    Use_Short_Flow();
    Finish(101);
    EXPECT_THAT(Walk_The_Chain(), ElementsAre("Goal_Explanation", "Goal_Progress", "Achievement_Earned"));
    for (int repeat = 0; repeat < 2; ++repeat) {
        Finish(101);
        EXPECT_THAT(Walk_The_Chain(), ElementsAre("Goal_Progress"));
    }
    Finish(102);
    EXPECT_THAT(Walk_The_Chain(), ElementsAre("Goal_Progress", "Achievement_Earned"));

    Start_On(4);
    Use_Short_Flow();
    Finish(105, long_play);
    EXPECT_THAT(Walk_The_Chain(), ElementsAre("Goal_Progress", "Achievement_Earned", "RateUs_Prompt"));
    // The reminders are offered after a result that did not ask for a rating.
    Finish(106);
    EXPECT_THAT(driver->Texts(), Contains("6 von 5"));
    EXPECT_THAT(Walk_The_Chain(), ElementsAre("Goal_Progress", "Achievement_Earned", "Notifications_Prompt"));
}

TEST_F(Progress_Journey, Each_row_of_the_summary_opens_its_own_screen) {
    Use_Small_German_Phone();
    Start_On(3);
    Finish(101);
    Tap("Continue");
    const std::vector<std::tuple<std::string, std::string, std::string>> rows{
        {"Wochenziel", "Canvas_Goal_Explanation", "Continue"},
        {"Bis zur letzten Karte", "Canvas_Achievement_Detail", "Close"},
        {"Mo", "Canvas_Streak", "Close"}};
    for (const auto& [row, screen, way_back] : rows) {
        Tap("Open_Information", row);
        EXPECT_EQ(phone.Top_Screen(), screen);
        Tap(way_back);
        EXPECT_EQ(phone.Top_Screen(), "Canvas_Progress_Summary");
    }
    EXPECT_THAT(Walk_The_Chain(), ElementsAre("Progress_Summary", "Achievement_Earned"));

    Tap("Open_Goal_Explanation");
    EXPECT_THAT(Walk_The_Chain(), ElementsAre("Goal_Explanation"));
    phone.Get<Master_Achievement_List>().Open_Canvas();
    Wait(0.5);
}

} // namespace
