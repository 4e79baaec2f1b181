/*
 * Plays quizzes through the screens of a fake phone and checks what ends up in the profile, the
 * achievements and the analytics. The first test feeds the category rule directly with hand-made
 * saves; the others open one quiz from a fixture that leaves two of its cards enabled. An answer
 * is a value sent to the scale followed by Card_Next, and a take is two answers plus a wait for
 * the result.
 */
#include "frame/texts/master_loc.h"
#include "play/quiz/master_quiz.h"
#include "play/quiz/master_quiz_play.h"
#include "play/scale_fixture.h"
#include "progress/achievement/master_achievement.h"
#include "stores/database_activity.h"
#include "stores/database_quiz_card.h"
#include "stores/database_quiz_feedback.h"
#include "support/views.h"

namespace settee {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

TEST(Quiz_Category, The_largest_total_wins_and_a_tie_goes_to_the_first_seen) {
    struct Case {
        std::vector<std::pair<std::string, float>> answers;
        std::optional<std::string> winner;
    };
    // Totals are per category, with outer spaces and case ignored: in the first row A has 0.8 +
    // 0.5 = 1.3 against 0.9 for B; in the second "A" and " a " make 1.0 together, and the first
    // spelling is returned. No answers at all give nullopt.
    for (const Case& expected : std::vector<Case>{{{{"B", 0.9f}, {"A", 0.8f}, {"A", 0.5f}}, "A"},
                                                  {{{"B", 0.9f}, {"A", 0.5f}, {" a ", 0.5f}}, "A"},
                                                  {{{"", 1}, {"B", 0}, {"A", 0}}, "B"},
                                                  {{{"", 1}}, ""},
                                                  {{}, std::nullopt}}) {
        const auto take = Make<Info_Quiz_Save>();
        for (const auto& [category, value] : expected.answers) {
            take->lstinfo_Quiz_Card_Save.push_back(Make<Info_Quiz_Card_Save>(
                {.int_Quiz_Card_ID = 1,
                 .info_Category_Result = Make<Info_StrToFlt>({.str_Value_In = category, .flt_Value_Out = value})}));
        }
        EXPECT_EQ(Master_Quiz::Get_Quiz_Category_Result(take), expected.winner)
            << testing::PrintToString(expected.answers);
    }
}

class Quiz_Play : public Scale_Fixture {
protected:
    static constexpr int quiz_id = 301;

    // Two cards of different categories are enough.
    Quiz_Play() {
        cards = phone.Get<Database_Quiz_Card>().Get_List_Info_IsEnabled_ViaActivityID(quiz_id);
        for (std::size_t index = 2; index < cards.size(); ++index) {
            // The flag is cleared on the store's own records, so the quiz itself shrinks to its
            // first two cards, while the list kept here still holds them all.
            cards[index]->bln_Is_Enabled = false;
        }
        // The profile and the tests share this object, so a test can read durations from it after
        // a take. After a restart the profile has to be asked again.
        Profile().Try_Add_Activity_Save(save);
    }

    void Open() {
        phone.Get<Master_Quiz_Play>().Try_Quiz_Play_ViaInfoActivity(
            phone.Get<Database_Activity>().Get_Info_ViaID(quiz_id));
    }
    void Answer(float value) {
        fake::View(Screen(), "scale.steps").Receive("value", value);
        phone.Send("Card_Next");
    }
    void Take(float first, float second) {
        Answer(first);
        Answer(second);
        phone.Wait(7);
    }
    [[nodiscard]] float Achieved(std::string_view trigger) const {
        return phone.Get<Master_Achievement>().Get_Amount_Current_ViaTrigger(trigger);
    }

    List<Info_Quiz_Card> cards;
    Shared<Info_Activity_Save> save = Make<Info_Activity_Save>({.int_ActivityID = quiz_id});
};

TEST_F(Quiz_Play, A_take_that_is_closed_loses_its_answers_but_not_its_time) {
    Open();
    phone.Wait(30);
    Answer(1);
    phone.Send("Close");
    EXPECT_EQ(Profile().Get_Save_Quiz_ViaActivityIDQuiz(quiz_id), nullptr);

    Open();
    EXPECT_EQ(fake::Shown<float>(Screen(), "scale.steps.value"), 0.5f);
    phone.Wait(10);
    Take(0, 1);
    // 30 s of the closed take and 10 s of this one make 40, plus about a second of play. The long
    // wait at the end of Take is mostly not counted.
    EXPECT_THAT(save->lstflt_Completed_Duration, ElementsAre(FloatNear(41, 1)));
    EXPECT_EQ(Achieved("Pack_Duration_Finish"), save->lstflt_Completed_Duration[0]);
    // The second card wins by 1 to 0. Had the closed take's 1 for the first card been kept, the
    // two would tie and the first seen, cards[0], would win.
    EXPECT_THAT(Recorded<std::string>("Quiz-Feedback_Final_Result", "Quiz_Feedback_Category"),
                ElementsAre(cards[1]->str_Category));
}

TEST_F(Quiz_Play, A_retake_is_stored_beside_the_first_take_and_earns_no_second_achievement) {
    Open();
    Take(1, 0);
    // Fetched before the retake, because the same call returns the newer take afterwards.
    const auto first = Profile().Get_Save_Quiz_ViaActivityIDQuiz(quiz_id);
    phone.Send("Retake");
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Quiz_Play");
    Take(0, 1);

    EXPECT_THAT(Recorded<int>("Quiz-Play_Open", "Quiz_Take_Count"), ElementsAre(0, 1));
    EXPECT_THAT(Recorded<int>("Quiz-Finish_Open", "Quiz_Take_Count"), ElementsAre(1, 2));
    EXPECT_EQ(Achieved("Pack_Finish"), 1);
    EXPECT_EQ(Achieved("Pack_Type_Quiz_Finish"), 1);

    // The restart makes the checks below read what was stored, not objects left in memory.
    phone.Start();
    const auto stored = Profile().Get_Activity_Save_ViaID(quiz_id);
    EXPECT_THAT(stored->lstint_Completed_Applicable_ID, ElementsAre(quiz_id, quiz_id));
    EXPECT_EQ(stored->lstflt_Completed_Duration.size(), 2U);
    EXPECT_EQ(stored->int_Last_Known_Index, 0);
    // The answers were swapped between the takes, so the other category wins and brings a
    // different feedback.
    EXPECT_NE(Profile().Get_Save_Quiz_ViaActivityIDQuiz(quiz_id)->int_Quiz_Feedback_ID, first->int_Quiz_Feedback_ID);
}

TEST_F(Quiz_Play, A_take_with_a_disabled_result_is_stored_but_not_shown) {
    for (const auto& feedback : phone.Get<Database_Quiz_Feedback>().Get_List_Info()) {
        feedback->bln_Is_Enabled = false;
    }
    const auto before = phone.Screens();
    Open();
    Take(1, 0);
    EXPECT_EQ(phone.Screens(), before);
    EXPECT_NE(Profile().Get_Save_Quiz_ViaActivityIDQuiz(quiz_id), nullptr);
    EXPECT_EQ(Achieved("Pack_Finish"), 0);
}

TEST_F(Quiz_Play, A_quiz_without_cards_never_finishes_and_can_be_closed) {
    cards[0]->bln_Is_Enabled = cards[1]->bln_Is_Enabled = false;
    Open();
    Take(1, 1);
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Quiz_Play");
    EXPECT_FALSE(fake::Shown<bool>(Screen(), "next.active"));
    phone.Send("Close");
    EXPECT_THAT(Recorded<int>("Quiz-Play_Close", "Quiz_Card_ID"), ElementsAre(0));
}

TEST_F(Quiz_Play, A_change_of_language_redraws_the_open_screen_and_wakes_no_closed_one) {
    Open();
    phone.Get<Master_Loc>().Try_Set_Language("German");
    EXPECT_EQ(fake::Shown<std::string>(Screen(), "nextLabel.text"), "Weiter");
    Take(1, 0);
    phone.Get<Master_Loc>().Try_Set_Language("English");
    phone.Wait(2);
    EXPECT_EQ(fake::Shown<std::string>(Screen(), "whose.text"), "Maya, here is your result");
    // A second entry here would mean that the closed play screen had reacted to the change of
    // language and finished again.
    EXPECT_EQ(save->lstint_Completed_Applicable_ID.size(), 1U);
}

} // namespace
} // namespace settee
