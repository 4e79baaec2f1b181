/*
 * Plays a featured quiz and a check-in for two through the app's own controls, then holds the
 * screens, the saved profile and the recorded analytics against each other. The fixture supplies
 * the shared steps: Start_With restarts the app under a switch, Open_Quiz leads from the tile to
 * the first statement, and Answer_To_End plays on to the result. The phone outlives a restart
 * within a test, so saves and recorded events add up across Start calls, and the expected lists
 * count from the test's beginning.
 */
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "journeys/journey.h"
#include "play/score/master_score_finished.h"
#include "records/info_quiz_save.h"
#include "records/info_score_save.h"
#include "stores/database_ab_setup.h"
#include "stores/profile/database_profile.h"
#include "support/views.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

using namespace settee;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int featured_quiz = 303;
constexpr int check_in = 1;

class Scale_Journey : public Journey {
protected:
    Scale_Journey() { phone.Skip_Welcome(); }

    // Restarts with the switch set, as a new enrolment would leave it.
    void Start_With(const char* name, float variant) {
        // The first Start makes the switches reachable, Save_File writes the change out, and the
        // second Start builds the screens under it. Tests that call this have therefore started
        // the app twice.
        Start();
        auto& switches = phone.Get<Database_AB_Setup>();
        switches.Get_Info_ViaName(name)->bln_Value = true;
        switches.Get_Info_ViaName(name)->flt_Value = variant;
        switches.Save_File();
        Start();
    }
    [[nodiscard]] bool Offers(const std::string& command) {
        return std::ranges::count(driver->Targets(), command, &drive::Target::command) > 0;
    }
    // Found by position: the second text on the play screen. Another text placed ahead of it would
    // break the comparisons, and at() throws when fewer than two texts are shown.
    [[nodiscard]] std::string Statement() { return driver->Texts().at(1); }
    // T has to be the very type the event was sent with, since std::get throws on another: counts
    // and IDs are read as int, card results as float.
    template <class T> [[nodiscard]] std::vector<T> Recorded(const char* event, const char* property) const {
        std::vector<T> values;
        for (const auto& recorded : phone.analytics.Named(event)) {
            values.push_back(std::get<T>(recorded.properties.at(property)));
        }
        return values;
    }
    [[nodiscard]] Database_Profile& Profile() const { return phone.Get<Database_Profile>(); }

    // The quiz that This week always features, by its name in the phone's language.
    [[nodiscard]] std::string Featured_Quiz() const {
        return phone.Get<Master_Loc>().Get_Value("Activity_" + std::to_string(featured_quiz) + "_Name");
    }
    // Returns void because the ASSERT macros need it. A failed one ends this helper, while the
    // calling test goes on.
    void Open_Quiz() {
        Tap("Activity_Quiz_Interact", Featured_Quiz());
        ASSERT_EQ(phone.Top_Screen(), "Canvas_Pack_Introduction");
        Tap("Start");
        ASSERT_EQ(phone.Top_Screen(), "Canvas_Quiz_Play");
    }
    // Answers every statement that is left with the scale or the slider, and waits for the result.
    void Answer_To_End(double value) {
        // Next on the last card leads off the play screen, which takes Card_Next from the targets
        // and so ends the loop.
        while (Offers("Card_Next")) {
            driver->Scale(value);
            Tap("Card_Next");
        }
        Wait(1.2);
    }
};

TEST_F(Scale_Journey, A_quiz_left_half_way_starts_over_and_once_finished_opens_on_its_result) {
    Start();
    Open_Quiz();
    const std::string first = Statement();
    driver->Scale(1);
    Tap("Card_Next");
    EXPECT_NE(Statement(), first);
    Tap("Close");
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Home_ThisWeek");
    // Leaving half-way stores no take, so there is nothing to resume and the quiz opens on its
    // first statement again.
    EXPECT_EQ(Profile().Get_Save_Quiz_ViaActivityIDQuiz(featured_quiz), nullptr);

    Open_Quiz();
    EXPECT_EQ(Statement(), first);
    Answer_To_End(0.75);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Quiz_Finished");
    EXPECT_THAT(driver->Texts(), Not(Contains("Take it again")));
    Wait(5);
    EXPECT_THAT(driver->Texts(), Contains(HasSubstr("Maya")));
    const auto take = Profile().Get_Save_Quiz_ViaActivityIDQuiz(featured_quiz);
    ASSERT_NE(take, nullptr);
    EXPECT_EQ(take->int_Portfolio_ID, 1);
    EXPECT_NE(take->int_Quiz_Feedback_ID, 0);
    EXPECT_THAT(Recorded<int>("Quiz-Feedback_Final_Result", "Quiz_Feedback_ID"),
                ElementsAre(take->int_Quiz_Feedback_ID));
    // Two openings so far, the one left half-way and the one finished, and neither had an earlier
    // take to count.
    EXPECT_THAT(Recorded<int>("Quiz-Play_Open", "Quiz_Take_Count"), ElementsAre(0, 0));
    // Held until the end of the test: the retake adds to this same object, whose list grows from
    // one 303 to two.
    const auto save = Profile().Get_Activity_Save_ViaID(featured_quiz);
    EXPECT_THAT(save->lstint_Completed_Applicable_ID, ElementsAre(featured_quiz));
    EXPECT_THAT(save->lstflt_Completed_Duration, SizeIs(1));

    Tap("Close");
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Goal_Explanation");
    // Closed by name so that the tile on the home screen can be tapped again.
    phone.Get<Master_Canvas>().Canvas_Close_ViaName("Canvas_Goal_Explanation");

    // From its tile the result opens at once, and closing it leads straight home.
    Tap("Activity_Quiz_Interact", Featured_Quiz());
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Quiz_Finished");
    Wait(0.2);
    EXPECT_THAT(driver->Texts(), Contains(HasSubstr("Maya")));
    Tap("Close");
    EXPECT_THAT(phone.Screens(), ElementsAre("Canvas_Home_ThisWeek"));

    Tap("Activity_Quiz_Interact", Featured_Quiz());
    Wait(0.2);
    Tap("Retake");
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Quiz_Play");
    Answer_To_End(0);
    Wait(5);
    Tap("Close");
    // Four openings of the result: the first finish, two from the tile with the count still at 1,
    // and the retake with 2.
    EXPECT_THAT(Recorded<int>("Quiz-Finish_Open", "Quiz_Take_Count"), ElementsAre(1, 1, 1, 2));
    EXPECT_THAT(save->lstint_Completed_Applicable_ID, ElementsAre(featured_quiz, featured_quiz));
}

TEST_F(Scale_Journey, The_box_row_holds_next_back_until_a_box_is_chosen_and_keeps_it) {
    Use_Small_German_Phone();
    Start_With("AB_Scale_UI", 1);
    Open_Quiz();
    const std::string first = Statement();
    // Called on the driver itself, which throws when the button cannot be tapped. The statement
    // must then be unchanged.
    EXPECT_THROW(driver->Tap("Card_Next"), std::runtime_error);
    EXPECT_EQ(Statement(), first);
    Tap("Set_Active", {}, 4);
    Tap("Card_Next");
    EXPECT_NE(Statement(), first);
    // An answer belongs to its card: the second statement holds Next back anew.
    EXPECT_THROW(driver->Tap("Card_Next"), std::runtime_error);
    Tap("Card_Previous");
    Tap("Card_Next");
    // The box tapped with index 4 is recorded as 1. The second 1 comes from going back and on
    // again without a new choice, which shows that the answer was kept.
    EXPECT_THAT(Recorded<float>("Quiz-Play_Next", "Quiz_Card_Result"), ElementsAre(1, 1));
}

TEST_F(Scale_Journey, The_slider_answers_a_quiz_to_its_end) {
    Start_With("AB_Scale_UI", 0);
    Open_Quiz();
    Answer_To_End(0.5);
    Wait(5);
    EXPECT_NE(Profile().Get_Save_Quiz_ViaActivityIDQuiz(featured_quiz), nullptr);
    EXPECT_THAT(Recorded<float>("Quiz-Card_Final_Result", "Quiz_Card_Result"), Not(IsEmpty()));
}

TEST_F(Scale_Journey, Left_and_Right_turn_the_statements_as_the_buttons_do_and_leave_a_focused_scale_its_arrows) {
    Start_With("AB_Scale_UI", 1);
    Open_Quiz();
    const std::string first = Statement();
    Press(Qt::Key_Right);
    EXPECT_EQ(Statement(), first) << "Next is covered until there is an answer";
    Tap("Set_Active", {}, 4);
    Press(Qt::Key_Right);
    EXPECT_NE(Statement(), first);
    Press(Qt::Key_Left);
    EXPECT_EQ(Statement(), first);

    Start_With("AB_Scale_UI", 0);
    Open_Quiz();
    const QQuickItem* scale = Tab_To([](const QQuickItem& item) { return item.inherits("QQuickSlider"); });
    ASSERT_TRUE(scale);
    const double value = scale->property("value").toDouble();
    Press(Qt::Key_Right);
    EXPECT_GT(scale->property("value").toDouble(), value);
    Press(Qt::Key_Left);
    // One step right and one step left cancel out exactly, so the value can be compared without a
    // tolerance.
    EXPECT_EQ(scale->property("value").toDouble(), value);
    EXPECT_EQ(Statement(), first);
    // The single 1 is the box answer from the first half. Neither the covered Next nor the arrows
    // on the slider recorded another.
    EXPECT_THAT(Recorded<float>("Quiz-Play_Next", "Quiz_Card_Result"), ElementsAre(1));
}

class Check_In_Journey : public Scale_Journey, public testing::WithParamInterface<bool> {};

// Both partners answer on one phone; the result compares itself with the last and shows a needle
// under the newer score version.
TEST_P(Check_In_Journey, A_check_in_for_two_resumes_where_it_was_left_and_ends_on_its_result) {
    const bool has_needle = GetParam();
    if (has_needle) {
        // The first variant also takes the score button out of the footer.
        Start_With("AB_Score_Version", 2);
    } else {
        Start();
    }
    Tap("Open_Canvas", "Score");
    Tap("Score_Play");
    Tap("Start");
    Tap("Back");
    Tap("Start");
    Tap("Next");
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Score_Play");
    EXPECT_THAT(driver->Texts(), testing::IsSupersetOf({"Maya", "Tom"}));
    const std::string first = Statement();
    // The second argument picks the scale: 0 for one partner, 1 for the other.
    driver->Scale(1, 0);
    driver->Scale(0.5, 1);
    Tap("Card_Next");
    Tap("Close");
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Home_Score");
    ASSERT_THAT(Profile().Get_List_Score_Save_Unfinished_ViaScoreID(check_in), SizeIs(1));

    // Kept across a restart, and opened again on the last card answered, without its introduction.
    Start();
    Tap("Open_Canvas", "Score");
    Tap("Score_Play");
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Score_Play");
    EXPECT_EQ(Statement(), first);
    // The check-in reopened on its first card, so the loop answers that one again and gives the
    // rest the same pair of values.
    while (Offers("Card_Next")) {
        driver->Scale(1, 0);
        driver->Scale(0.5, 1);
        Tap("Card_Next");
    }
    Wait(1.2);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Score_Finished");
    Wait(5);
    EXPECT_EQ(fake::Shown<bool>(phone.Get<Master_Score_Finished>(), "hasNeedle"), has_needle);
    const auto finished = Profile().Get_List_Score_Save_ViaScoreID(check_in);
    ASSERT_THAT(finished, SizeIs(1));
    // The resumed save became the finished one, so none stays behind among the unfinished.
    EXPECT_THAT(Profile().Get_List_Score_Save_Unfinished_ViaScoreID(check_in), IsEmpty());
    // With 1 and 0.5 on every card the mean is 0.75, which makes a result of 75.
    EXPECT_EQ(finished[0]->flt_Result, 75);
    EXPECT_THAT(driver->Texts(), Contains("75"));
    EXPECT_THAT(phone.analytics.Named("Score-Finish_Open"), SizeIs(1));

    Tap("Close");
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Goal_Explanation");
    phone.Get<Master_Canvas>().Canvas_Close_ViaName("Canvas_Goal_Explanation");
    Look();
    // Right after a result the play button sends another command: the tap is recorded, but no
    // screen opens.
    Tap("Score_Play_Blocked");
    EXPECT_THAT(phone.Screens(), ElementsAre("Canvas_Home_Score"));
    EXPECT_THAT(phone.analytics.Named("Score-Play_Blocked"), SizeIs(1));
}

// Runs the journey twice: false with the switches as they stand, true under variant 2, which shows
// the needle.
INSTANTIATE_TEST_SUITE_P(Score_Version, Check_In_Journey, testing::Bool());

} // namespace
