/*
 * Works the developer panel as a user would: a test puts records into the profile or a database,
 * opens the panel, taps rows or sends commands, and compares the rows with the records behind
 * them. A row is named by its path of captions from the section down, and the operator / here
 * extends such a path. Taps act on the state that earlier ones left, so their order matters.
 */
#include "devpanel/panel_fixture.h"
#include "frame/clock/master_timer.h"
#include "progress/streak/master_streak.h"
#include "stores/database_ab.h"
#include "stores/database_moreinfo_options.h"

namespace settee {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Path = fake::Dev_Panel::Path;

Path operator/(Path path, std::string caption) {
    path.push_back(std::move(caption));
    return path;
}

class Dev_AB : public Panel_Fixture {
protected:
    // Puts one test with id 7 into the database ahead of Open. The order of its groups matters,
    // because switching walks the list from Red to Blue and back to Red.
    Dev_AB() {
        phone.Get<Database_AB>().Get_List_Info().push_back(Make<Info_AB>(
            {.int_ID = 7,
             .str_Name = "Colours",
             .bln_Is_Enabled = true,
             .lstinfo_AB_Groups = {Make<Info_AB_Group>({"Red", 0.25f}), Make<Info_AB_Group>({"Blue", 0.75f})}}));
    }

    // Hands the participation straight to the profile and looks up neither test nor group here, so
    // a test can also save one that does not match the database.
    void Join(int id, const std::string& name, const std::string& group) const {
        Profile().Add_AB_Participant(Make<Info_AB_Participant>({id, name, group, "3"}));
    }

    [[nodiscard]] std::vector<std::string> Saved_Groups() const {
        std::vector<std::string> groups;
        for (const auto& participation : Profile().Get_List_Info_AB_Participant()) {
            groups.push_back(participation->str_Group_Name);
        }
        return groups;
    }

    const Path test{"A/B tests", "Current tests", "Colours"};
};

TEST_F(Dev_AB, Switching_goes_round_the_groups_and_the_active_one_leaves_the_test) {
    Join(7, "Colours", "Blue");
    Open();
    const Path blue = test / "Groups" / "Blue";
    EXPECT_EQ(panel.Value(blue), "Active");
    EXPECT_EQ(panel.Value(blue / "Weight"), "0.75");

    // Blue is the last group, so the step after it wraps round to Red.
    panel.Tap(test, "Try_Switch_Group");
    EXPECT_THAT(Saved_Groups(), ElementsAre("Red"));
    EXPECT_EQ(panel.Value(blue), "Out");
    EXPECT_EQ(fake::Shown<engine::Color>(panel.Button({"A/B tests"}, "AB_Reload"), "color"), Color_Warning);
    panel.Tap(test, "Try_Switch_Group");
    EXPECT_EQ(panel.Value(blue), "In");
    EXPECT_EQ(panel.Value(test / "Group"), "Blue");

    // Switching the group that is in takes it out and leaves no participation at all, unlike the
    // tap on the test, which moves on to the next group.
    panel.Tap(blue, "Try_Switch");
    EXPECT_THAT(Saved_Groups(), IsEmpty());
    EXPECT_EQ(panel.Value(test / "Group"), "");
    panel.Tap(blue, "Copy");
    EXPECT_EQ(phone.device.clipboard, ".Name: Colours   .Group: Blue");
}

TEST_F(Dev_AB, Participations_in_a_group_or_a_test_that_is_gone_can_be_replaced_and_deleted) {
    Join(7, "Colours", "Green");
    Join(3, "Fonts", "Serif");
    Open();
    // Green is not among the groups of test 7, so the switch starts with Red. The new
    // participation goes to the end, behind Serif.
    panel.Tap(test, "Try_Switch_Group");
    EXPECT_THAT(Saved_Groups(), ElementsAre("Serif", "Red"));

    const Path old{"A/B tests", "Old participations"};
    panel.Tap(old / "Fonts", "Delete");
    EXPECT_THAT(Saved_Groups(), ElementsAre("Red"));
    EXPECT_THAT(panel.Captions(old), IsEmpty());
}

TEST_F(Dev_AB, The_reload_keeps_the_edits) {
    Open();
    panel.Tap(test, "Try_Switch_Group");
    panel.Tap(test, "Try_Switch_Enable");
    EXPECT_EQ(panel.Color(test), Color_Warning);
    panel.Send("AB_Reload");
    EXPECT_EQ(phone.analytics.user_properties.at("Colours"), platform::Analytics_Value(std::string("Red")));
    phone.Wait(10);
    EXPECT_FALSE(phone.Get<Database_AB>().Get_Info_ViaID(7)->bln_Is_Enabled);
    EXPECT_THAT(Saved_Groups(), ElementsAre("Red"));
}

using Dev_Editors = Panel_Fixture;

TEST_F(Dev_Editors, Saving_the_questionnaire_writes_only_touched_and_unanswered_questions) {
    const auto option = [&](const std::string& question, std::size_t index) {
        return phone.Get<Database_MoreInfo_Options>().Get_List_Info_ViaQuestion(question).at(index)->str_Option_Name;
    };
    // Option 1 comes before option 0, so a rewrite in the database's order would be noticed.
    const std::vector<std::string> two_goals{option("GoalofApp", 1), option("GoalofApp", 0)};
    Profile().Save_MoreInfo_Save(Make<Info_MoreInfo_Save>({"GoalofApp", 1, two_goals}));
    Profile().Save_MoreInfo_Save(Make<Info_MoreInfo_Save>({"Features", 2, {option("Features", 0)}}));
    Profile().Save_MoreInfo_Save(Make<Info_MoreInfo_Save>({"Removed", 9, {"Kept", "Too"}}));
    Open();

    const Path answers{"Questionnaire", "Answers"};
    const auto rows = panel.Captions(answers);
    EXPECT_EQ(rows.at(0), "NA - No Longer Available");
    EXPECT_THAT(fake::Shown<std::vector<std::string>>(panel.Row(answers / rows[0]), "dropdown.options"),
                ElementsAre("Kept"));
    EXPECT_EQ(fake::Shown<int>(panel.Row(answers / rows.at(1)), "dropdown.value"), 2);
    // Dropdown positions run one ahead of the option indexes: saved option 1 shows as 2, and the 3
    // received here saves option 2.
    fake::View(panel.Row(answers / rows.at(2)), "dropdown").Receive("value", 3);
    panel.Send("MoreInfo_SaveReload");
    phone.Wait(10);

    const auto saved = [&](std::string_view name) {
        return Profile().Get_MoreInfo_Save_viaQuestionName(name)->lststr_Option_Name;
    };
    // The dropdown shows one answer, so writing back an untouched row would have lost the second
    // goal.
    EXPECT_EQ(saved("GoalofApp"), two_goals);
    EXPECT_THAT(saved("Features"), ElementsAre(option("Features", 2)));
    EXPECT_THAT(saved("Removed"), ElementsAre("Kept", "Too"));
    EXPECT_THAT(saved("Parent-Status"), ElementsAre("NA"));
}

TEST_F(Dev_Editors, Check_ins_are_drawn_and_edited_on_the_scale_of_played_ones) {
    Open();
    const Path score{"Check-ins", "Scores and their results", "Weekly Check-In"};
    panel.Tap(score, "Add_Random");
    const auto save = Profile().Get_List_Score_Save_ViaScoreID(1).at(0);
    const Path result = score / save->str_Date_Completed;

    // Counted after Add_Random, so the comparison at the end covers the slider moves alone: they
    // change the record without writing the profile.
    const int writes = Profile_Writes();
    ASSERT_THAT(save->lstinfo_Score_Card_Save, testing::Not(IsEmpty()));
    for (const auto& card : save->lstinfo_Score_Card_Save) {
        EXPECT_THAT(card->flt_Result, testing::AnyOf(0, 25, 50, 75, 100));
        auto& slider =
            fake::View(panel.Row(result / ("Card " + std::to_string(card->int_Score_Card_ID)) / "Result"), "slider");
        EXPECT_EQ(fake::Shown<float>(slider, "value"), card->flt_Result / 100);
        // The slider runs from 0 to 1 and the record from 0 to 100. With every card set to 0.876,
        // the whole check-in comes to 88, so edits are not held to the steps of 25 that random
        // results have.
        slider.Receive("value", 0.876f);
    }
    EXPECT_EQ(save->flt_Result, 88);
    EXPECT_EQ(panel.Value(result), "88");
    EXPECT_EQ(Profile_Writes(), writes);
}

TEST_F(Dev_Editors, Deleting_takes_that_very_check_in_and_no_other_scores) {
    const auto add = [&](int score_id) {
        auto save = Make<Info_Score_Save>({.int_Score_ID = score_id, .str_Date_Completed = "twin"});
        Profile().Try_Save_Score(save);
        return save;
    };
    // The three check-ins of score 1 are equal in content, so only their identity tells which one
    // was deleted. It is the first.
    const List<Info_Score_Save> saves{add(1), add(1), add(1), add(2)};
    Open();
    const Path score{"Check-ins", "Scores and their results", "Weekly Check-In"};
    panel.Tap(score / "twin", "Delete");
    EXPECT_THAT(Profile().Get_List_Score_Save_ViaScoreID(1), ElementsAre(saves[1], saves[2]));
    panel.Tap(score, "Delete_All");
    EXPECT_THAT(Profile().Get_List_Score_Save_ViaScoreID(1), IsEmpty());
    EXPECT_THAT(Profile().Get_List_Score_Save_ViaScoreID(2), ElementsAre(saves[3]));
    EXPECT_THAT(panel.Captions(score), IsEmpty());
}

TEST_F(Dev_Editors, Streak_edits_go_to_the_last_row_and_never_empty_a_set) {
    const std::string today = phone.Get<Master_Timer>().Get_Now_withTime(true);
    const auto day = [&](float days) { return Master_Timer::Try_Manipulate_Add_Days(today, days); };
    const auto first = Make<Info_LstStr>();
    Profile().Get_List_Date_Logged() = {first};
    Open();
    panel.Send("Streak_Current_Add");
    panel.Send("Streak_Current_Subtract");
    panel.Send("Streak_Current_Add_First");
    // Two adds with a subtract between them would leave one day if the subtract could empty the
    // set; two days remain.
    EXPECT_THAT(first->lststr_Value, ElementsAre(today, day(1)));

    // The forced set gets no row, so the edit still goes to the first.
    panel.Send("Time_ForceRefresh_Streak");
    panel.Send("Streak_Current_Subtract_First");
    const Path set{"Streak", "Sets", "Days in set"};
    EXPECT_THAT(panel.Captions(set / "Dates"), ElementsAre(day(1)));

    panel.Tap(set, "Delete");
    EXPECT_THAT(Profile().Get_List_Date_Logged(), ElementsAre(testing::Ne(first)));
    // The forced set is still in the profile but has no row, so the count is 0 and the add after
    // it leaves the streak at 0.
    EXPECT_EQ(panel.Value({"Streak", "Number of sets"}), "0");
    panel.Send("Streak_Current_Add");
    EXPECT_EQ(phone.Get<Master_Streak>().Get_Streak_Current(), 0);
}

TEST_F(Dev_Editors, An_achievements_value_raises_its_levels_and_both_stop_at_their_bounds) {
    Open();
    // Its levels are at 1, 7, 30, 100 and 250.
    const Path row{"Achievements", "All achievements", "Daily Finish"};
    const Path value = row / "Value";
    const Path levels = row / "Levels reached";
    // Taps a command several times and reports value and level together. Each expectation below
    // starts from the state that the previous one left.
    const auto tap = [&](const Path& path, const std::string& command, int times) {
        for (int i = 0; i < times; ++i) {
            panel.Tap(path, "Achievement_" + command);
        }
        return panel.Value(value) + " at level " + panel.Value(levels);
    };
    // Seven meets the requirements of 1 and 7 but not 30, hence level 2.
    EXPECT_EQ(tap(value, "Amount_Add", 7), "7 at level 2");
    EXPECT_TRUE(fake::Shown<bool>(panel.Row(levels / "7"), "ticked"));
    EXPECT_FALSE(fake::Shown<bool>(panel.Row(levels / "30"), "ticked"));
    EXPECT_TRUE(Profile().Get_Info_Achievement_Save_ViaID(2)->bln_Needs_Acceptance);
    // Nine taps down from 7 stop at 0, and a falling value does not take levels back.
    EXPECT_EQ(tap(value, "Amount_Subtract", 9), "0 at level 2");
    EXPECT_EQ(tap(value, "Amount_Add", 1), "1 at level 2");
    // From level 2 nine taps stop at 5, the number of levels, and leave the value as it is.
    EXPECT_EQ(tap(levels, "Requirement_Complete_Add", 9), "1 at level 5");
    EXPECT_EQ(tap(row, "Reset", 1), "0 at level 0");
    EXPECT_EQ(tap(levels, "Requirement_Complete_Subtract", 1), "0 at level 0");
}

TEST_F(Dev_Editors, A_rating_tests_bypass_passes_it_whatever_its_data) {
    Open();
    const Path triggers{"Rating prompt", "Triggers"};
    panel.Tap(triggers / "PackSentiment", "ByPass");
    EXPECT_EQ(panel.Value(triggers / "PackSentiment"), "True");
    EXPECT_EQ(panel.Value(triggers / "PackSentiment" / "Requires"), "Liked");
    // One bypass is not enough, because another trigger still fails. After the second the whole
    // passes, so the remaining triggers already pass here.
    EXPECT_EQ(panel.Value({"Rating prompt", "Triggers pass"}), "False");
    panel.Tap(triggers / "PackDuration", "ByPass");
    EXPECT_EQ(panel.Value({"Rating prompt", "Triggers pass"}), "True");
}

} // namespace
} // namespace settee
