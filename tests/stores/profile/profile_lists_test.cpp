/*
 * Checks the lists inside the profile: which entry a save replaces, where the new one lands and
 * what the counts and lookups make of the result. The helpers hand back the very object they
 * saved, and most comparisons are between pointers, so an equal copy in its place would fail.
 * Every test begins with a new user's profile that is already loaded. Some also read the file or
 * start again, to show that the change in memory was saved.
 */
#include "home/activity/master_activity.h"
#include "profile_fixture.h"

namespace {

using namespace settee;
using testing::ElementsAre;

struct Profile_Lists : Profile_Fixture {
    Shared<Info_Activity_Save> Add_Activity(Info_Activity_Save fields) {
        auto save = Make(std::move(fields));
        profile.Try_Add_Activity_Save(save);
        return save;
    }
    Shared<Info_Activity_Feedback_Save> Rate(int activity_id, int daily_id, float sentiment) {
        auto rating = Make<Info_Activity_Feedback_Save>({activity_id, daily_id, sentiment});
        profile.Try_Save_Activity_Feedback_Save(rating);
        return rating;
    }

    // Initialised after the base class, so the phone exists by the time Start needs it.
    Database_Profile& profile = Start();
};

TEST_F(Profile_Lists, SavingMovesARecordToTheEndAndPlayingMovesItToTheFront) {
    auto& saves = profile.Get_List_Info_Activity_Save();
    Add_Activity({.int_ActivityID = 1});
    const auto second = Add_Activity({.int_ActivityID = 2});
    // The list is 1, 2 before this call. The new record for activity 1 pushes out the old one and
    // goes to the end, which gives 2, 1.
    const auto first = Add_Activity({.int_ActivityID = 1});
    EXPECT_THAT(saves, ElementsAre(second, first));

    // The argument is the list's own entry.
    profile.Try_Add_Activity_Save(saves.front());
    EXPECT_THAT(saves, ElementsAre(first, second));
    // This too passes an entry of the list itself, by reference. The entry has to be held before
    // it is taken out, or the reference would no longer lead to it.
    profile.Set_Info_Activity_Save_Latest(saves.back());
    EXPECT_THAT(saves, ElementsAre(second, first));
    EXPECT_EQ(On_Disk().lstinfo_Activity_Save.at(0)->int_ActivityID, 2);
}

TEST_F(Profile_Lists, EachKindOfSaveHasItsOwnListAndSurvivesARestart) {
    profile.Try_Save_Section_Save(Make<Info_Section_Save>({.int_SectionID = 1}));
    profile.Try_Save_Section_View_Save(Make<Info_Section_View_Save>({.int_Section_View_ID = 2}));
    // Sections and activities share this record type, so the ids 3 and 4 show that their two lists
    // are kept apart.
    profile.Try_Save_RefreshRate_Save_Section_Save(Make<Info_Refresh_Rate_Save>({.int_ID = 3}));
    profile.Try_Save_RefreshRate_Save_Activity_Save(Make<Info_Refresh_Rate_Save>({.int_ID = 4}));
    profile.Add_Notification_Permission(Make<Info_Notification_Permission>({.int_ID = 5}));

    const auto& next = Start();
    // Each id was saved in one list, and every list is asked for all five, so a record in the
    // wrong list fails twice.
    for (int id = 1; id <= 5; ++id) {
        EXPECT_EQ(next.Get_Exists_Section_Save_ViaID(id), id == 1);
        EXPECT_EQ(next.Get_Exists_Section_View_Save_ViaID(id), id == 2);
        EXPECT_EQ(next.Get_Exists_RefreshRate_Save_Section_ViaID(id), id == 3);
        EXPECT_EQ(next.Get_Exists_RefreshRate_Save_Activity_ViaID(id), id == 4);
        EXPECT_EQ(next.Get_Exists_Notification_Permission(id), id == 5);
    }
}

TEST_F(Profile_Lists, AnAnswerReplacesTheOneToTheSameQuestionHoweverItIsSpelt) {
    const auto answer = Make<Info_MoreInfo_Save>({.str_Question_Name = " GOAL "});
    profile.Save_MoreInfo_Save(Make<Info_MoreInfo_Save>({.str_Question_Name = "Goal"}));
    profile.Save_MoreInfo_Save(answer);
    EXPECT_THAT(profile.Get_List_MoreInfo_Save(), ElementsAre(answer));
}

TEST_F(Profile_Lists, PackCountsLeaveOutBothQuestionsOfTheDayAndTheGoal) {
    // Of these only 101 counts towards the packs; the rest are id 0, the two questions of the day
    // and the goal. Each has two completions, so a wrongly counted one would show in the finish
    // counts too.
    for (const int id : {0, 500, 501, 600, 101}) {
        Add_Activity({.int_ActivityID = id,
                      .bln_Has_Introduction = true,
                      .bln_Has_Played = true,
                      .lstint_Completed_Applicable_ID = {1, 2}});
    }
    Add_Activity({.int_ActivityID = 156, .bln_Has_Introduction = true, .bln_Has_Played = true});
    Add_Activity({.int_ActivityID = 102, .bln_Has_Introduction = true});

    // Introduced are 101, 156 and 102, played are 101 and 156, and finished is 101 alone. Its two
    // completions count once, or twice in the non-unique count.
    EXPECT_EQ(profile.Get_Activity_Pack_Introduction_Count(), 3);
    EXPECT_EQ(profile.Get_Activity_Pack_Play_Count(), 2);
    EXPECT_EQ(profile.Get_Activity_Pack_Finish_Count(), 1);
    EXPECT_EQ(profile.Get_Activity_Pack_Finish_Count_NonUnique(), 2);
    // The types are not in the saves but come from the activity content: 101 and 102 are questions
    // and 156 is a game.
    EXPECT_EQ(profile.Get_Activity_Pack_Introduction_Count_viaType(" question"), 2);
    EXPECT_EQ(profile.Get_Activity_Pack_Play_Count_viaType("Game"), 1);
    EXPECT_EQ(profile.Get_Activity_Pack_Finish_Count_viaType("Game"), 0);

    // Without Master_Activity in the world both counts are 0. Once it is added, two questions of
    // the day with two completions each give 4, and the goal gives 2.
    EXPECT_EQ(profile.Get_Activity_Daily_Play_Count() + profile.Get_Activity_Goal_Finish_Count(), 0);
    phone.world->Add<Master_Activity>();
    EXPECT_EQ(profile.Get_Activity_Daily_Play_Count(), 4);
    EXPECT_EQ(profile.Get_Activity_Goal_Finish_Count(), 2);
}

TEST_F(Profile_Lists, QuestionsOfTheDayAreRatedOneByOneAtHalfWeight) {
    Rate(7, 0, -1);
    Rate(7, 0, 1);
    Rate(500, 31, 1);
    const auto second = Rate(500, 32, 1);
    // The second rating of activity 7 replaced the first, so it gives 1 and not 0. The two
    // questions of the day are separate ratings of 0.5 each: 1 + 0.5 + 0.5 = 2.
    EXPECT_EQ(profile.Get_Rating_Score(), 2);

    // A daily id of 0 matches the first rating of the activity, whatever its day. Saving therefore
    // replaces the one for 31, and the lookup with 0 then finds the one for 32.
    Rate(500, 0, 0);
    EXPECT_FALSE(profile.Get_Exists_Activity_Feedback_Save_ViaActivityIDAndDailyID(500, 31));
    EXPECT_EQ(profile.Get_Activity_Feedback_Save_ViaActivityIDAndDailyID(500, 0), second);
}

TEST_F(Profile_Lists, AnswersTheNewestResultOfAQuiz) {
    const auto newest = Make<Info_Quiz_Save>({.int_Activity_ID_Quiz = 40});
    // An equal copy is saved first, so only a comparison of pointers can tell that the later one
    // is returned.
    profile.Try_Save_Quiz(Make(*newest));
    profile.Try_Save_Quiz(newest);
    profile.Try_Save_Quiz(Make<Info_Quiz_Save>({.int_Activity_ID_Quiz = 41}));
    EXPECT_EQ(profile.Get_Save_Quiz_ViaActivityIDQuiz(40), newest);
}

TEST_F(Profile_Lists, ACheckInMovesFromUnfinishedToTheHistoryAndOnlyItselfIsRemoved) {
    const auto older = Make<Info_Score_Save>({.int_Score_ID = 1});
    const auto newer = Make(*older);
    // Two leftovers of the same score: saving an unfinished check-in must clear both and not just
    // the first.
    profile.Get_Info()->lstinfo_Score_Save_Unfinished = {Make(*older), Make(*older)};
    for (const auto& check_in : {older, newer}) {
        profile.Try_Save_Score_Unfinished(check_in);
        EXPECT_THAT(profile.Get_List_Score_Save_Unfinished_ViaScoreID(1), ElementsAre(check_in));
        profile.Try_Save_Score(check_in);
        // The history holds the same object by now, and it must stay there when the unfinished
        // list lets go of it.
        profile.Try_Remove_Score_Save_Unfinished(check_in);
        EXPECT_FALSE(profile.Get_Exists_Score_Save_Unfinished_ViaScoreID(1));
    }

    // The copy equals both entries in the history but is neither of them, so nothing is removed.
    // Removal goes by identity, because equal check-ins may both be genuine.
    profile.Try_Remove_Score_Save(Make(*older));
    EXPECT_EQ(profile.Get_Score_Finish_Count(), 2);
    profile.Try_Remove_Score_Save(older);
    EXPECT_THAT(profile.Get_List_Score_Save_ViaScoreID(1), ElementsAre(newer));
    EXPECT_EQ(On_Disk().lstinfo_Score_Save.size(), 1U);
}

} // namespace
