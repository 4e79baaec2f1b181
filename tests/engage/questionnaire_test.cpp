/*
 * Opens questions on a fake phone, taps their options, sends a command, and then reads back the
 * stored answer, the analytics events and the user properties. The second fixture begins with
 * answers already in the profile and checks which priority ordering they select for the sections.
 * Option numbers are positions counted from 0. Content replaced by a test counts only after the
 * phone has been started again, which is why the restart helper both sets the sections and reads
 * their priorities.
 */
#include "engage/engage_fixture.h"
#include "engage/questionnaire/master_personalization.h"
#include "engage/questionnaire/master_update_moreinfo.h"
#include "stores/database_ab_setup.h"
#include "stores/database_activity.h"
#include "stores/database_section.h"

namespace settee {
namespace {

using testing::ElementsAre;

class Questionnaire : public Engage_Fixture {
protected:
    Questionnaire() { Start_Welcomed(); }

    void Open(std::string_view question) {
        phone.Get<Master_Update_MoreInfo>().Open_Canvas_ViaQuestionName(question);
        phone.Wait(0.5);
    }
    // A tap toggles: the first picks the option and the next one on the same option takes it back.
    // The path names question 0 because the canvas shows the one question it was opened for.
    void Tap(std::initializer_list<int> options) {
        for (const int option : options) {
            Click<Master_Update_MoreInfo>("questions.items.0.options.items." + std::to_string(option), "Switch_Active");
        }
    }
    // The result is dereferenced unchecked, so ask only for a question that has a stored answer.
    [[nodiscard]] Texts Saved(std::string_view question) const {
        return Profile().Get_MoreInfo_Save_viaQuestionName(question)->lststr_Option_Name;
    }
};

TEST_F(Questionnaire, Picks_keep_their_order_up_to_the_limit_and_describe_the_user) {
    // The spaces and the small letter are deliberate: the look-up must still find "Features".
    Open(" features ");
    // Options 2, 0 and 4 fill the limit of three, so 1 is refused. The second tap on 0 takes it
    // back, and 3 is picked and taken back at once. That leaves 2 and 4, in the order they were
    // picked.
    Tap({2, 0, 4, 1, 0, 3, 3});
    phone.Send("Save");

    EXPECT_THAT(Saved("Features"), ElementsAre("Weekly Goals", "Achievements"));
    // The first pick is reported under the plain property name and later ones under a numbered
    // name. Places without a pick read "NA", so an older, longer answer cannot linger there.
    EXPECT_EQ(User_Property("U_MI_Features"), "Weekly Goals");
    EXPECT_EQ(User_Property("U_MI_Features_Selection_2"), "Achievements");
    EXPECT_EQ(User_Property("U_MI_Features_Selection_5"), "NA");
    EXPECT_EQ(User_Property<float>("U_MI_Features_Selected_Count"), 2);
    EXPECT_TRUE(User_Property<bool>("U_MI_Features_Is_Achievements"));
    EXPECT_FALSE(User_Property<bool>("U_MI_Features_Is_Packs"));
}

// The place shown on each option, 0 for none.
TEST_F(Questionnaire, A_pick_shows_its_place_in_the_answer_where_several_are_kept) {
    const auto places = [this] {
        // Looked up on each call, so the same lambda serves every question opened below.
        auto& options = fake::View(phone.Get<Master_Update_MoreInfo>(), "questions.items.0.options");
        const int count = fake::Shown<int>(options, "count");
        std::vector<int> shown;
        shown.reserve(static_cast<std::size_t>(count));
        for (int option = 0; option < count; ++option) {
            shown.push_back(fake::Shown<int>(options, "items." + std::to_string(option) + ".rank"));
        }
        return shown;
    };
    Open("Features");
    // The fourth pick is one too many, and the second is taken back.
    Tap({2, 0, 4, 1, 0});
    // Option 4 was picked third, but it moves up to place 2 when option 0 is taken back: places
    // are always counted over the picks that remain.
    EXPECT_THAT(places(), ElementsAre(0, 0, 1, 0, 2));
    phone.Send("Save");
    EXPECT_THAT(Saved("Features"), ElementsAre("Weekly Goals", "Achievements"));

    // A saved answer comes back in the options' order, which is the order that a save keeps.
    Profile().Save_MoreInfo_Save(Answer("GoalofApp", {"Learn", "Quality Time"}));
    Open("GoalofApp");
    // Option 0 is "Quality Time" and option 2 is "Learn", so the places are 1 and 2 although
    // "Learn" stood first in the stored answer.
    EXPECT_THAT(places(), ElementsAre(1, 0, 2, 0, 0, 0));
    phone.Send("Close");

    Open("Living-Together");
    Tap({1});
    // This question keeps a single answer, so even the picked option 1 shows no place.
    EXPECT_THAT(places(), ElementsAre(0, 0, 0));
}

TEST_F(Questionnaire, An_update_starts_from_the_saved_answer_and_reports_the_difference) {
    Profile().Save_MoreInfo_Save(Answer("GoalofApp", {"Learn", "Quality Time"}));
    Open("GoalofApp");
    Tap({5});
    phone.Send("Close");
    EXPECT_THAT(Saved("GoalofApp"), ElementsAre("Learn", "Quality Time"));

    Open("GoalofApp");
    // Option 5, tapped before the Close, is not carried over: this opening starts from the two
    // saved options again, and option 3 makes a third.
    Tap({3});
    phone.Send("Save");
    EXPECT_THAT(Saved("GoalofApp"), ElementsAre("Quality Time", "Learn", "Conflicts"));
    EXPECT_THAT(Recorded<bool>("Update-MoreInfo_Save", "Has_Changed"), ElementsAre(false, true));
    // Close records the event as well, and the first value of each list is its own. It counts no
    // options against the two saved, 0 - 2 = -2, while the Save counts 3 - 2 = 1.
    EXPECT_THAT(Recorded<int>("Update-MoreInfo_Save", "Options_Difference_Count"), ElementsAre(-2, 1));
    EXPECT_THAT(Recorded<int>("Update-MoreInfo_Save", "Options_Added_New_uCount"), ElementsAre(0, 1));
}

TEST_F(Questionnaire, A_dropdown_with_a_saved_answer_has_no_empty_row) {
    Profile().Save_MoreInfo_Save(Answer("Relationship-Status", {"Engaged"}));
    Open("Relationship-Status");
    auto& choice = fake::View(phone.Get<Master_Update_MoreInfo>(), "questions.items.0.choice");
    EXPECT_EQ(fake::Shown<Texts>(choice, "options").size(), 5U);
    // With no empty row, a row number is the option's own position: 3 is "Engaged", and 0 below
    // picks "Hanging" instead of clearing the answer.
    EXPECT_EQ(fake::Shown<int>(choice, "value"), 3);
    choice.Receive("value", 0);
    phone.Send("Save");
    EXPECT_THAT(Saved("Relationship-Status"), ElementsAre("Hanging"));
}

TEST_F(Questionnaire, An_unknown_question_saves_nothing) {
    Open("");
    EXPECT_NE(phone.Top_Screen(), "Canvas_Update_MoreInfo");
    Open("Favourite biscuit");
    phone.Send("Save");
    // A single "NA" shows two things: the empty name recorded no opening at all, and the unknown
    // name was recorded without being repeated in the event.
    EXPECT_THAT(Recorded("Update-MoreInfo_Open", "MoreInfo_Name"), ElementsAre("NA"));
    EXPECT_THAT(phone.analytics.Named("Update-MoreInfo_Save"), testing::IsEmpty());
    EXPECT_THAT(Profile().Get_List_MoreInfo_Save(), testing::IsEmpty());
}

class Personalization : public Engage_Fixture {
protected:
    Personalization() {
        Start_Welcomed();
        // Stored with spaces and capitals so that a match with "Learn" proves that both are
        // ignored.
        Profile().Save_MoreInfo_Save(Answer("Goal", {" LEARN ", "Play"}));
        Profile().Save_MoreInfo_Save(Answer("Skipped", {}));
    }

    static Info_Section_P_Sort Ordering(int id, int priority, const char* goal, const std::vector<int>& values) {
        Info_Section_P_Sort ordering{.int_ID = id, .bln_Is_Enabled = true, .int_Priority = priority};
        ordering.lstinfo_MoreInfo_Save = {Answer("Goal", {goal})};
        for (const int value : values) {
            // Names follow from the position: values {40, 30} become S1 = 40 and S2 = 30, matching
            // the names that Restart_With_Sections gives to its sections.
            const auto name = "S" + std::to_string(ordering.lstinfo_Display_Priority_Overwrite.size() + 1);
            ordering.lstinfo_Display_Priority_Overwrite.push_back(
                Make<Info_StrToInt>({.str_Value_In = name, .int_Value_Out = value}));
        }
        return ordering;
    }

    // Starts again with sections S1, S2 ..., and answers their priorities.
    std::vector<int> Restart_With_Sections(int count) {
        std::vector<Info_Section> sections;
        for (int id = 1; id <= count; ++id) {
            sections.push_back({.int_ID = id, .str_Mixpanel_Name = "S" + std::to_string(id)});
        }
        // Needs a count of at least 1. The 0 names no activity but still takes up a position,
        // which the activity priorities depend on.
        sections[0].lstint_Specific_ActivityID = {102, 0, 101};
        Use_Content("Section", sections);
        phone.Start();
        std::vector<int> priorities;
        for (int id = 1; id <= count; ++id) {
            priorities.push_back(phone.Get<Database_Section>().Get_Info_ViaID(id)->int_Display_Priority);
        }
        return priorities;
    }

    [[nodiscard]] int Activity_Priority(int id) const {
        return phone.Get<Database_Activity>().Get_Info_ViaID(id)->int_Display_Priority;
    }
};

TEST_F(Personalization, Conditions_are_held_against_the_first_option_of_each_answer) {
    // Each row is tested against the stored Goal, whose first option is "Learn", and the stored
    // Skipped, which has no options. In the row that ends the test, "na" matches the empty list
    // and the result is true at once, although the Goal condition after it would fail. An unasked
    // question differs from a skipped one: "NA" does not match it.
    const struct {
        const char* what;
        List<Info_MoreInfo_Save> conditions;
        bool matches;
    } cases[] = {
        {"no conditions", {}, false},
        {"only one without options", {Answer("Goal", {})}, true},
        {"the first pick, in another case", {Answer("goal", {"learn"})}, true},
        {"the second pick", {Answer("Goal", {"Play"})}, false},
        {"a question never asked", {Answer("Goal", {"Learn"}), Answer("Other", {"NA"})}, false},
        {"a skipped list, which ends the test", {Answer("Skipped", {"na"}), Answer("Goal", {"Play"})}, true},
        {"a skipped list against an option", {Answer("Skipped", {"Yes"})}, false},
    };
    for (const auto& [what, conditions, matches] : cases) {
        EXPECT_EQ(phone.Get<Master_Personalization>().Get_Is_MoreInfo_Applicable(conditions), matches) << what;
    }
}

TEST_F(Personalization, The_first_matching_ordering_sorts_sections_and_their_activities) {
    // Orderings are tried from the lowest priority up, not in list order. Number 2 comes first but
    // asks for "Play", number 3 matches and wins, and number 1, which would match too, is never
    // used. The value 20 is for S3, which does not exist here.
    Use_Content<Info_Section_P_Sort>("Section_P_Sort", {Ordering(1, 3, "Learn", {1, 2}), Ordering(2, 1, "Play", {3, 4}),
                                                        Ordering(3, 2, "Learn", {40, 30, 20})});
    EXPECT_THAT(Restart_With_Sections(2), ElementsAre(40, 30));
    EXPECT_EQ(Activity_Priority(102), 40);
    // An activity gets its section's priority plus its position in the section's list: 40 + 0 for
    // 102, and 40 + 2 for 101, because the 0 between them counts.
    EXPECT_EQ(Activity_Priority(101), 42);
}

TEST_F(Personalization, The_experiment_shuffles_once_and_keeps_its_order) {
    const std::vector values{10, 20, 30, 40, 50, 60, 70, 80};
    Use_Content<Info_Section_P_Sort>("Section_P_Sort", {Ordering(1, 1, "Learn", values)});
    Use_Content<Info_AB_Setup>(
        "AB_Setup", {{.int_ID = 1, .str_Name = "AB_Explore_Section_Sort", .bln_Is_Enabled = true, .bln_Value = true}});

    const auto shuffled = Restart_With_Sections(8);
    // Eight values have 40320 orders, so a shuffle that happens to change nothing is very
    // unlikely. With two or three sections this check would mean little.
    EXPECT_NE(shuffled, values);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(values));
    EXPECT_EQ(Activity_Priority(102), shuffled[0]);
    // A shuffle drawn afresh would follow the new seed, so an equal order after this restart must
    // come from what was kept.
    ++phone.seed;
    EXPECT_EQ(Restart_With_Sections(8), shuffled);
}

} // namespace
} // namespace settee
