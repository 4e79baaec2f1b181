/*
 * Checks how triggers raise achievements and what the saves, cards, list, detail and summary make
 * of them. Most tests ship definitions of their own, launch, and fire a trigger with an amount,
 * which is added to the saves whose definitions carry that trigger. A newly met tier marks a save
 * as needing acceptance, and it then gets a card on the earned screen until it is seen. The last
 * two tests launch with profiles of older versions and check what is carried over.
 */
#include "frame/texts/master_loc.h"
#include "progress/achievement/master_achievement_detail.h"
#include "progress/achievement/master_achievement_earned.h"
#include "progress/achievement/master_achievement_list.h"
#include "progress/achievement/triggers.h"
#include "progress/progress_fixture.h"
#include "progress/summary/master_progress_summary.h"
#include "stores/database_achievement.h"

namespace {

using namespace settee;
using fake::Shown;
using testing::ElementsAre;

// The id doubles as display priority and, behind an A, as the name in events, so an expected A3
// means definition 3.
Info_Achievement Definition(int id, std::string_view trigger, std::vector<float> tiers, bool enabled = true) {
    return {.int_ID = id,
            .str_Mixpanel_Name = "A" + std::to_string(id),
            .bln_Is_Enabled = enabled,
            .int_Display_Priority = id,
            .lstflt_Requirement_Amount = std::move(tiers),
            .str_Trigger = std::string(trigger)};
}

std::vector<int> Ids(const List<Info_Achievement_Save>& saves) {
    std::vector<int> ids;
    std::ranges::transform(saves, std::back_inserter(ids), &Info_Achievement_Save::int_ID);
    return ids;
}

struct Achievement : Progress_Fixture {
    void Launch_With(const std::vector<Info_Achievement>& definitions, Info_Profile profile = {}) {
        // Shipped before the launch, because the app works from the definitions it finds when it
        // starts.
        Ship("File_Achievement.txt", definitions);
        Launch(std::move(profile));
    }
    void Fire(std::string_view trigger, float amount) {
        Achievements().Try_Trigger_Achievement_WithAmount(trigger, amount);
    }
    Shared<Info_Achievement_Save> Save(int id) { return Achievements().Get_Info_Achievement_Save_ViaID(id); }
    std::vector<int> Moved() { return Ids(Achievements().Get_List_Info_Achievement_Save_Made_Progress()); }

    Master_Achievement_Earned& Earned() { return phone.Get<Master_Achievement_Earned>(); }
    // Accepts the front card. The next unseen one then stands at index 0, so repeated calls work
    // through the stack.
    void Accept() {
        phone.Wait(0.5);
        fake::View(Earned(), "cards.items.0").Receive("command", std::string("Accept"));
    }
};

TEST_F(Achievement, JumpingSeveralTiersIsOneEventAndOneCardAndIsSavedInOneWrite) {
    // Triggers match without regard to outer spaces and case, so " pack_FINISH " answers to
    // Pack_Finish.
    Launch_With({Definition(1, "Other", {1}), Definition(2, " pack_FINISH ", {1, 5, 10})});
    const int writes = Writes();
    Fire(trigger::Pack_Finish, 7);

    EXPECT_EQ(Writes(), writes + 1);
    const auto saves = On_Disk().lstinfo_Achievement_Save;
    // The save that moved stands before the untouched one. Its 7 reaches the tiers 1 and 5 but not
    // 10, hence two completed.
    ASSERT_THAT(Ids(saves), ElementsAre(2, 1));
    EXPECT_EQ(saves[0]->flt_Value_Current, 7);
    EXPECT_EQ(saves[0]->int_Requirement_Completed, 2);
    EXPECT_TRUE(saves[0]->bln_Needs_Acceptance);
    EXPECT_EQ(Events("Achievement_Earned"), 1);
    EXPECT_EQ(Shown<int>(Earned(), "cards.count"), 1);
    // Counts tiers, 2 here, while the property below counts achievements, 1.
    EXPECT_EQ(User_Property<float>("U_Achievement_Earned_Count"), 2);
    EXPECT_EQ(User_Property<float>("U_Achievement_Earned_uCount"), 1);
}

TEST_F(Achievement, EveryTierThatIsMetCountsAndANegativeOneStandsForAllOnOffer) {
    // Tiers need not ascend: with {10, 1}, an amount of 1 meets one tier although 10 stands first.
    // For the game type and the intimacy section, -1 turns into the number of packs on offer, 6
    // and 7 below.
    Launch_With({Definition(1, "Any", {10, 1}), Definition(2, trigger::Pack_Finish, {-1}),
                 Definition(3, "Pack_Section_Finances_Finish", {-1}),
                 Definition(4, trigger::Pack_Type_Game_Finish, {-1}),
                 Definition(5, trigger::Pack_Section_PhysicalEmotionalIntimacy_Finish, {-1}),
                 Definition(6, trigger::Pack_Section_Exercises_Finish, {1})});
    Fire("Any", 1);
    Fire(trigger::Pack_Finish, 0);
    EXPECT_EQ(Save(1)->int_Requirement_Completed, 1);
    EXPECT_EQ(Save(2)->int_Requirement_Completed, 1);
    EXPECT_EQ(Achievements().Get_Requirement_Amount_Next(Save(4)), 6);
    EXPECT_EQ(Achievements().Get_Requirement_Amount_Next(Save(5)), 7);

    // Each call adds 1 and the third meets the -1, so this section has three packs on offer.
    for (const int reached : {0, 0, 1}) {
        Achievements().Try_Trigger_Achievement_ViaSectionName("Finances");
        EXPECT_EQ(Save(3)->int_Requirement_Completed, reached);
    }
    Achievements().Try_Trigger_Achievement_ViaSectionName("Exercises");
    EXPECT_EQ(Save(6)->flt_Value_Current, 0);
}

TEST_F(Achievement, SavesWithoutAUsableDefinitionAreKeptButTakeNoProgressAndGetNoCard) {
    Info_Profile profile;
    for (const int id : {1, 2, 3}) {
        profile.lstinfo_Achievement_Save.push_back(
            Make<Info_Achievement_Save>({.int_ID = id, .flt_Value_Current = 4, .bln_Needs_Acceptance = true}));
    }
    // Save 1 has a disabled definition, save 2 one without tiers and save 3 none at all.
    // Definition 4 is usable but has no save yet, so one is added.
    Launch_With({Definition(1, "Any", {1}, false), Definition(2, "Any", {}), Definition(4, "Any", {9})}, profile);
    Fire("Any", 1);

    EXPECT_THAT(Ids(On_Disk().lstinfo_Achievement_Save), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Moved(), ElementsAre(4));
    // The 1 comes from save 4; the 4 held by the saves without a usable definition is not
    // consulted.
    EXPECT_EQ(Achievements().Get_Amount_Current_ViaTrigger("any"), 1);
    EXPECT_FALSE(Earned().Get_Needed_Open_Canvas());
}

TEST_F(Achievement, WhatMovedIsOrderedByProgressAndTheSummaryShowsTheTopThree) {
    Launch_With(
        {Definition(1, "Any", {4}), Definition(2, "Any", {2}), Definition(3, "Any", {2}), Definition(4, "Any", {1})});
    Fire("Any", 1);
    // After one step the shares are 1/1 for 4, 1/2 for 3 and 2, and 1/4 for 1. In the tie the
    // higher id comes first.
    EXPECT_THAT(Moved(), ElementsAre(4, 3, 2, 1));

    auto& summary = phone.Get<Master_Progress_Summary>();
    summary.Open_Canvas(Activity(pack));
    EXPECT_EQ(Latest<int>("Progress-Summary_Open", "Progress_Summary_Achievement_Count"), 3);
    phone.Wait(1);
    // This bar is bound for 1/2 and stands half way there, at 0.25, after the first of about two
    // seconds.
    EXPECT_NEAR(Shown<float>(summary, "achievements.items.1.bar.fill"), 0.25, 0.01);
    phone.Wait(1.1);
    EXPECT_EQ(Shown<float>(summary, "achievements.items.0.bar.fill"), 1);
    EXPECT_FALSE(Shown<std::vector<float>>(summary, "achievements.items.0.celebration.front.shapes").empty());
    EXPECT_TRUE(Shown<std::vector<float>>(summary, "achievements.items.1.celebration.front.shapes").empty());

    phone.Send("Close");
    Accept();
    Fire("Any", 0);
    EXPECT_THAT(Moved(), ElementsAre(3, 2, 1)) << "one that is complete and seen moves no more";
}

TEST_F(Achievement, ARecordIsOnlyEverRaised) {
    Launch_With({Definition(1, trigger::Streak_Longest, {9})});
    // The first pair spells out its type so that the bare braces after it can be converted to it.
    // The 3 in the middle must leave the 4 in place.
    for (const auto& [value, kept] : {std::pair{4.0f, 4.0f}, {3, 4}, {5, 5}}) {
        Achievements().Try_Raise_Achievement_To(trigger::Streak_Longest, value);
        EXPECT_EQ(Save(1)->flt_Value_Current, kept);
    }
}

TEST_F(Achievement, DurationsAreShownRoundedUpToATenth) {
    Launch_With({Definition(1, trigger::Daily_Pack_Score_Duration, {1}),
                 Definition(2, trigger::Pack_Duration_Finish, {1}), Definition(3, "Any", {1})});
    // Amounts are seconds, shown in hours for the first trigger and in minutes for the second:
    // 3601 / 3600 is just over 1 and rounds up to 1.1, while 1080 / 3600 stays 0.3. The third
    // trigger is no duration, so its number is shown as it is.
    const std::vector<std::tuple<int, float, std::string>> cases{{1, 0, "0"},      {1, 3600, "1.0"}, {1, 3601, "1.1"},
                                                                 {1, 1080, "0.3"}, {2, 90, "1.5"},   {2, 42, "0.7"},
                                                                 {3, 12, "12"},    {3, 2.5, "2.5"}};
    for (const auto& [id, amount, text] : cases) {
        EXPECT_EQ(Achievements().Try_Convert_Amount_To_String(Save(id), amount), text);
    }
    phone.device.decimal_separator = ",";
    EXPECT_EQ(Achievements().Try_Convert_Amount_To_String(Save(1), 7200), "2,0");
}

// The screen has no room for a unit, so a reader hears one, in the form that the threshold's number takes: Polish
// counts "z 1 godziny", "z 5 godzin", but a fraction as a part of one, "z 1,5 godziny".
TEST_F(Achievement, ATimeIsHeardWithItsUnitInTheFormOfItsNumber) {
    Launch_With({Definition(1, trigger::Daily_Pack_Score_Duration, {3600, 18000}),
                 Definition(2, trigger::Pack_Duration_Finish, {60, 2700}),
                 Definition(3, trigger::Daily_Pack_Score_Duration, {5400}), Definition(4, "Any", {5})});
    // 720 s are 0.2 h and 654 s are 10.9 min. The latter passes the tier of 60 s, so definition 2
    // now aims for 2700 s, which is 45 min. The heard text drops the .0 that the shown one keeps.
    Fire(trigger::Daily_Pack_Score_Duration, 720);
    Fire(trigger::Pack_Duration_Finish, 654);
    Fire("Any", 2);
    const std::vector<std::tuple<std::string, int, std::string, std::string>> cases{
        {"English", 3, "0.2 of 1.5", "0.2 of 1.5 hours"},
        {"English", 2, "10.9 of 45.0", "10.9 of 45 minutes"},
        {"English", 4, "2 of 5", "2 of 5"},
        {"Polish", 3, "0.2 z 1.5", "0.2 z 1.5 godziny"},
        {"Polish", 2, "10.9 z 45.0", "10.9 z 45 minut"},
        {"German", 2, "10.9 von 45.0", "10.9 von 45 Minuten"},
    };
    for (const auto& [language, id, shown, heard] : cases) {
        phone.Get<Master_Loc>().Try_Set_Language(language);
        EXPECT_EQ(Achievements().Get_Progress_Text(Save(id)), shown);
        EXPECT_EQ(Achievements().Get_Progress_Heard(Save(id)), heard);
    }
    phone.Get<Master_Loc>().Try_Set_Language("Polish");
    phone.device.decimal_separator = ",";
    EXPECT_EQ(Achievements().Get_Progress_Heard(Save(1)), "0,2 z 1 godziny");
    // 720 + 3600 = 4320 s, or 1.2 h. That passes the tier of one hour, so the next threshold is
    // 18000 s, 5 hours, and the noun changes its form.
    Fire(trigger::Daily_Pack_Score_Duration, 3600);
    EXPECT_EQ(Achievements().Get_Progress_Text(Save(1)), "1,2 z 5,0");
    EXPECT_EQ(Achievements().Get_Progress_Heard(Save(1)), "1,2 z 5 godzin");
}

TEST_F(Achievement, ATileFollowsItsSaveAndTheDetailStopsAtTheLastTier) {
    Launch_With({Definition(1, "Other", {1}), Definition(2, "Any", {5, 10})});
    auto& tile = fake::View(phone.Get<Master_Achievement_List>(), "tiles.items.1");
    EXPECT_EQ(Shown<std::string>(tile, "amount.text"), "0");
    Fire("Any", 6);
    // The tile shows the tier reached, 5, and not the amount of 6.
    EXPECT_EQ(Shown<std::string>(tile, "amount.text"), "5");
    EXPECT_EQ(Shown<int>(tile, "badge.reached"), 1);

    Fire("Any", 6);
    tile.Receive("command", std::string("Open_Detail"));
    // The amount is now 12, yet the detail stops at the last tier, 10. The event on closing still
    // reports the full 12.
    EXPECT_EQ(Shown<std::string>(phone.Get<Master_Achievement_Detail>(), "value.text"), "10 of 10");
    phone.Wait(0.5);
    phone.Send("Close");
    EXPECT_EQ(Latest<int>("Achievement-Detail_Close", "Achievement_Index_On_Screen"), 1);
    EXPECT_EQ(Latest<std::string>("Achievement-Detail_Close", "Achievement_From_Screen"), "Achievement-List");
    EXPECT_EQ(Latest<float>("Achievement-Detail_Close", "Achievement_Amount_Current"), 12);
}

TEST_F(Achievement, ACardIsSeenWhenShownAndTheUnseenOnesComeBackAtTheNextStart) {
    Launch_With({Definition(1, "Any", {1}), Definition(2, "Any", {1}), Definition(3, "Any", {1})});
    Fire("Any", 1);
    Earned().Open_Canvas(Activity(pack));
    phone.Send("Close");
    EXPECT_NE(phone.Top_Screen(), "Canvas_Achievement_Earned");
    EXPECT_EQ(Shown<int>(Earned(), "cards.count"), 3);
    EXPECT_EQ(Events("Achievement-Earned_Close"), 0);

    // The one card shown before Close counts as seen, so two of the three come back, and two calls
    // of Accept empty the screen.
    phone.Start();
    Accept();
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Achievement_Earned");
    Accept();
    EXPECT_NE(phone.Top_Screen(), "Canvas_Achievement_Earned");
    EXPECT_THAT(Latest<std::vector<std::string>>("Achievement-Earned_Close", "Achievement_List_Achievement_Names"),
                ElementsAre("A3", "A2"));
}

TEST_F(Achievement, ATierHandedOutByADeveloperIsEarnedButAResetIsNot) {
    Launch_With({Definition(1, "Any", {5})});
    Save(1)->int_Requirement_Completed_wEvent(1);
    EXPECT_TRUE(Earned().Get_Needed_Open_Canvas());
    Earned().Dev_Clear_Old();
    Save(1)->int_Requirement_Completed_wEvent(0);
    EXPECT_FALSE(Earned().Get_Needed_Open_Canvas());

    Earned().Dev_Open_Canvas();
    EXPECT_EQ(Latest<int>("Achievement-Earned_Open", "Achievement_Earned_Count"), 1);
}

TEST_F(Achievement, AProfileFromBeforeTheAchievementsHasThemRebuiltFromItsHistoryOnce) {
    const auto finished = [](int id, std::size_t times) {
        // Parentheses make this a vector of times copies of id; braces would treat the two numbers
        // as elements.
        return Make<Info_Activity_Save>(
            {.int_ActivityID = id, .lstint_Completed_Applicable_ID = std::vector(times, id)});
    };
    Launch({.str_App_Version = "102.14.0",
            .lstinfo_Date_Logged = {Make<Info_LstStr>({{"2025-01-01", "2025-01-02", "2025-01-03"}})},
            .lstinfo_Activity_Save = {finished(101, 2), finished(102, 1), finished(151, 1), finished(201, 4),
                                      finished(301, 1), finished(500, 8), finished(600, 2)},
            .lstinfo_Score_Save = {Make<Info_Score_Save>({.int_Score_ID = 1})}});
    const auto expect_rebuilt = [this] {
        // The streak comes from the three logged days. Pack_Finish counts the five different
        // packs, not their nine completions, whereas Pack_Name_DailyGratitude_Finish counts all
        // four times. Activity 301, a quiz, goes into Pack_Finish but leaves Pack_Type_Quiz_Finish
        // at 0.
        const std::vector<std::pair<std::string_view, float>> amounts{
            {trigger::Streak_Longest, 3},        {trigger::Daily_Finish, 8},
            {trigger::Goal_Finish, 2},           {trigger::Score_Finish, 1},
            {trigger::Pack_Finish, 5},           {trigger::Pack_Name_DailyGratitude_Finish, 4},
            {trigger::Pack_Type_Game_Finish, 1}, {"Pack_Section_Communication_Finish", 2},
            {trigger::Pack_Type_Quiz_Finish, 0}, {trigger::Pack_Type_Exercise_Finish, 0}};
        for (const auto& [name, amount] : amounts) {
            EXPECT_EQ(Achievements().Get_Amount_Current_ViaTrigger(name), amount) << name;
        }
    };
    expect_rebuilt();
    const int earned = Achievements().Get_Achievement_Earned_Count();
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Achievement_Earned");
    EXPECT_EQ(Shown<int>(Earned(), "cards.count"), earned);
    Earned().Open_Canvas(nullptr);
    EXPECT_EQ(Events("Achievement-Earned_Migration"), earned);

    // The amounts must be the same after another start; a second rebuild added to the first would
    // show here.
    phone.Start();
    expect_rebuilt();
}

TEST_F(Achievement, TheExercisesProgressMovesToItsNewIdWithoutBeingEarnedAgain) {
    Launch({.str_App_Version = "102.20.1",
            .lstinfo_Achievement_Save = {Make<Info_Achievement_Save>(
                {.int_ID = 20, .flt_Value_Current = 3, .flt_Value_Previous = 2, .int_Requirement_Completed = 2})}});
    phone.Start();
    // The progress was saved under id 20 with two tiers complete. Under 22 it keeps both numbers,
    // so no tier is earned again.
    EXPECT_EQ(Save(22)->flt_Value_Current, 3);
    EXPECT_EQ(Save(22)->int_Requirement_Completed, 2);
    EXPECT_EQ(Events("Achievement_Earned"), 0);
}

} // namespace
