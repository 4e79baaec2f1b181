/*
 * Plays finished activities into the weekly goal of a running app and checks the points, events,
 * saved lists and screens that follow. Finishes enter through Count or directly through
 * Try_Update_Goal; results are read from the live goal, the profile on disk and the analytics. The
 * arithmetic rests on the record the Goal fixture ships: a target of 10, with 4 points for a
 * score, 3 for a pack and 1 for a question.
 */
#include "progress/goal/master_goal.h"
#include "progress/goal/master_goal_progress.h"
#include "progress/goal/specific_activity_goal.h"
#include "progress/progress_fixture.h"
#include "records/info_ab_setup.h"
#include "stores/database_goal.h"

namespace {

using namespace settee;
using fake::Shown;
using testing::ElementsAre;

Info_Goal Goal_Record(int id, float target, bool enabled = true) {
    return {.int_ID = id,
            .int_Activity_ID = 600,
            .bln_Is_Enabled = enabled,
            .flt_Points_To_Complete = target,
            .flt_Points_Worth_Score = 4,
            .flt_Points_Worth_Activity = 3,
            .flt_Points_Worth_Daily = 1};
}

struct Goal : Progress_Fixture {
    // Ship files records under their file name, so a test that ships File_Goal.txt again before
    // launching replaces this one.
    Goal() { Ship<Info_Goal>("File_Goal.txt", {Goal_Record(1, 10)}); }

    void Launch_Explained() { Launch({.bln_Has_Passed_Goal_Requirement = true}); }
    Specific_Activity_Goal& Item() { return *phone.Get<Master_Goal>().Get_Specific_Activity_Goal(); }
    // Returns a copy, because the list it searches is local. Activity 600 must already have a save
    // on disk, as the search result is dereferenced directly.
    Info_Activity_Save Saved() {
        const auto saves = On_Disk().lstinfo_Activity_Save;
        return **std::ranges::find(saves, 600, &Info_Activity_Save::int_ActivityID);
    }
};

// The question gives 1 and the score 4, so the ratio stands at 0.5 before the last pack's 3 points
// lift it to 0.8. Activity 600, which is the goal's own, and the made-up pack 999 must add neither
// points nor ids.
TEST_F(Goal, EachKindCountsItsOwnIdAndPointsAndEveryFinishIsSaved) {
    Launch();
    Count(500);
    const int question = phone.Get<Database_Profile>().Get_Activity_Save_ViaID(500)->int_Last_Known_Applicable_ID;
    Item().Try_Update_Goal(Make<Info_Activity>({.int_ID = 7, .str_Type_Activity = "Score"}));
    Count(600);
    Item().Try_Update_Goal(Make<Info_Activity>({.int_ID = 999, .str_Type_Activity = "Pack"}));
    Count(pack);

    EXPECT_THAT(Saved().lstint_Goal_Completed_Daily_ID, ElementsAre(question));
    EXPECT_THAT(Saved().lstint_Goal_Completed_Score_ID, ElementsAre(7));
    EXPECT_THAT(Saved().lstint_Goal_Completed_Activity_ID, ElementsAre(pack));
    EXPECT_FLOAT_EQ(Item().Get_Goal_Points_Percent_Previous(), 0.5);
    EXPECT_FLOAT_EQ(Item().Get_Goal_Points_Percent_Current(), 0.8f);
    EXPECT_FALSE(Item().Get_Is_Latest_Goal_Repeat());
}

TEST_F(Goal, IsReachedOnceAPeriodAndStartsOverOnMonday) {
    Launch_Explained();
    EXPECT_EQ(Latest<int>("Goal_Refresh", "Goal_Order"), 1);
    EXPECT_EQ(Latest<float>("Goal_Refresh", "Days_Left_To_Complete"), 5);
    // Three packs make 9 of 10, just short; the fourth makes 12.
    Count(pack, 3);
    EXPECT_TRUE(Shown<bool>(Item(), "looks.half.active"));
    EXPECT_FALSE(phone.Get<Master_Goal>().Get_Is_Needed_Progress_Made_Finished());
    Count(pack);
    EXPECT_TRUE(phone.Get<Master_Goal>().Get_Is_Needed_Progress_Made_Finished());
    EXPECT_TRUE(Latest<bool>("Goal_Finished", "Has_Repeat"));

    // Ten seconds before Monday the old week still counts. A fifth pack makes 15 points, so the
    // limited ratio stays at 1, the other reads 1.5, and no second finish is reported.
    Launch_On("2025-03-09 23:59:50");
    EXPECT_FALSE(Item().Get_Has_Progression_Made_Goal());
    Count(pack);
    EXPECT_EQ(Item().Get_Goal_Points_Percent_Current(), 1);
    EXPECT_EQ(Item().Get_Points_Percent_Current_NoLimit(), 1.5);
    EXPECT_TRUE(Item().Get_Is_Latest_Goal_Repeat());
    EXPECT_EQ(Events("Goal_Finished"), 1);
    EXPECT_EQ(Achievements().Get_Amount_Current_ViaTrigger("Goal_Finish"), 1);

    // Carries the running app over midnight without a new start.
    phone.Wait(12);
    EXPECT_EQ(Shown<std::string>(Item(), "points.text"), "0 of 10");
    Count(pack, 4);
    EXPECT_EQ(Latest<int>("Goal_Finished", "Goal_Order"), 2);
}

TEST_F(Goal, AFirstFinishWeeksAfterTheInstallCountsForItsOwnWeek) {
    Launch();
    Launch_On("2025-03-19 10:00:00");
    Count();
    phone.Get<Master_Goal>().Try_Open_Goal_Explanation_ViaInfoActivity(Activity(pack), "Test");
    phone.Wait(1);
    EXPECT_TRUE(Item().Is_Active_In_Hierarchy());
    EXPECT_THAT(Saved().lstint_Goal_Completed_Activity_ID, ElementsAre(pack));
}

TEST_F(Goal, ADisabledGoalIsReplacedAndWithoutAUsableOneNothingIsEverReached) {
    // Changes the loaded record in memory, then has the home screen set the section up again so
    // that the goal is chosen anew.
    const auto disable = [this](int id) {
        phone.Get<Database_Goal>().Get_Info_ViaID(id)->bln_Is_Enabled = false;
        phone.Get<Master_Home_Screen>().Try_Section_ReEnable_Goal();
    };
    Ship<Info_Goal>("File_Goal.txt", {Goal_Record(1, 10), Goal_Record(2, 0)});
    Launch_Explained();
    Count();
    disable(1);
    EXPECT_EQ(Saved().int_Last_Known_Applicable_ID, 2);
    EXPECT_THAT(Saved().lstint_Completed_Applicable_ID, ElementsAre(1));
    Count();
    EXPECT_EQ(Item().Get_Goal_Points_Percent_Current(), 0) << "a target of 0";

    disable(2);
    Count(pack, 4);
    EXPECT_FALSE(Item().Is_Active());
    // Six finishes were counted: one under goal 1, one under goal 2 and four with no goal. A size
    // of 4 means the list starts over when a goal goes, yet finishes are still recorded without
    // one.
    EXPECT_EQ(Saved().lstint_Goal_Completed_Activity_ID.size(), 4);
    EXPECT_EQ(Events("Goal_Refresh"), 2);
    EXPECT_EQ(Events("Goal_Finished"), 0);
}

TEST_F(Goal, ADeveloperTakesPacksBackBeforeQuestionsButOnlyOnceTheGoalShows) {
    Launch();
    Count(500);
    Count(pack);
    auto& home = phone.Get<Master_Home_Screen>();
    // Has no effect before the goal is shown: the loop below still starts from 4 points. From
    // there the pack's 3 go first, then the question's 1, and 0 stays 0.
    home.Dev_Try_OfActivity_Goal_Subtract_Point();
    home.Dev_Force_RefreshRate_Goal();
    Item().Try_Canvas_Click("Open_Goal_Explanation");
    for (const char* points : {"4 of 10", "1 of 10", "0 of 10", "0 of 10"}) {
        EXPECT_EQ(Item().Get_Points_Text(), points);
        home.Dev_Try_OfActivity_Goal_Subtract_Point();
    }
}

struct Goal_Screen : Goal {
    void Use_Short_Flow() {
        Ship<Info_AB_Setup>("File_AB_Setup.txt",
                            {{.int_ID = 1, .str_Name = "AB_Finish_Flow", .bln_Is_Enabled = true, .bln_Value = true}});
    }
    Master_Goal_Progress& Screen() { return phone.Get<Master_Goal_Progress>(); }
    float Meter(const std::string& path) { return Shown<float>(Screen(), "meter." + path); }
    // The opacity of the early, half and finished looks; 0 for one that is hidden.
    std::vector<float> Looks() {
        std::vector<float> looks;
        // Whether a look is active is asked first, so a hidden one counts as 0 whatever opacity it
        // holds.
        for (const std::string look : {"looks.early", "looks.half", "looks.finished"}) {
            looks.push_back(Shown<bool>(Screen(), "meter." + look + ".active") ? Meter(look + ".opacity") : 0);
        }
        return looks;
    }
};

TEST_F(Goal_Screen, NormallyStandsStillAndNeverRepeatsATip) {
    Launch_Explained();
    Count(pack, 2);
    int last_tip = -1;
    for (int opening = 0; opening < 12; ++opening) {
        Screen().Open_Canvas(Activity(pack));
        const int tip = Latest<int>("Goal-Progress_Open", "Tip_Number_Visible");
        // std::exchange returns the previous tip while storing the new one, so only neighbouring
        // openings are compared; a tip may come back later.
        EXPECT_NE(std::exchange(last_tip, tip), tip);
    }
    EXPECT_FLOAT_EQ(Meter("bar.fill"), 0.6f);
    EXPECT_FALSE(Item().Get_Has_Progression_Made_Goal());

    Count(pack, 2);
    Screen().Open_Canvas(Activity(pack));
    phone.Wait(1);
    EXPECT_THAT(Looks(), ElementsAre(0, 0, 1));
    EXPECT_EQ(Meter("overflow.fill"), 0);
    EXPECT_FALSE(Shown<bool>(Screen(), "tip.active"));
}

TEST_F(Goal_Screen, InTheShortFlowFillsAndThenCrossFades) {
    Use_Short_Flow();
    Launch_Explained();
    Count(pack, 2);
    Screen().Open_Canvas(Activity(pack));
    phone.Wait(0.5);
    EXPECT_NEAR(Meter("bar.fill"), 0.45, 0.01);
    EXPECT_THAT(Looks(), ElementsAre(1, 0, 0));
    phone.Wait(1.25);
    // After 1.75 seconds the early look is half gone while the half look is still at 0: one fades
    // out before the next fades in.
    EXPECT_THAT(Looks(), ElementsAre(testing::FloatNear(0.5, 0.03f), 0, 0));
    phone.Wait(2.4);
    EXPECT_THAT(Looks(), ElementsAre(0, 1, 0));
}

TEST_F(Goal_Screen, ALeapToTheGoalLeavesNoEarlierLookBehindAndBothBarsShareOneClock) {
    Use_Short_Flow();
    Ship<Info_Goal>("File_Goal.txt", {Goal_Record(1, 2)});
    Launch_Explained();
    Count();
    // One pack is 3 points against a target of 2, a ratio of 1.5: the main bar takes 1 and the
    // overflow bar the remaining 0.5.
    Screen().Open_Canvas(Activity(pack));
    phone.Wait(0.55);
    EXPECT_EQ(Meter("bar.fill"), 1);
    EXPECT_EQ(Meter("overflow.fill"), 0.5);
    phone.Wait(3.1);
    EXPECT_THAT(Looks(), ElementsAre(0, 0, 1));
}

} // namespace
