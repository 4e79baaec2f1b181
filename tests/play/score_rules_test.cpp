/*
 * Checks the arithmetic and the choices behind a check-in without playing one. The first tests
 * call static functions of Master_Score on hand-made saves: answers from 0 to 1 become a card's
 * result from 0 to 100, and the mean of the cards becomes that of the check-in. The rest start the
 * app and use its stores, whose records some of them switch off or extend. A result or difference
 * of -1 stands for no value.
 */
#include "play/scale_fixture.h"
#include "play/score/master_score.h"
#include "stores/database_score.h"
#include "stores/database_score_card.h"
#include "stores/database_score_feedback.h"

#include <set>

namespace settee {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

Shared<Info_Score_Card_Save> Card(int id, float result, float difference = -1) {
    return Make<Info_Score_Card_Save>({.int_Score_Card_ID = id, .flt_Result = result, .flt_Difference = difference});
}

Shared<Info_Score_Save> Check_In(List<Info_Score_Card_Save> cards) {
    return Make<Info_Score_Save>({.int_Score_ID = 1, .lstinfo_Score_Card_Save = std::move(cards)});
}

TEST(Score_Results, A_card_is_rounded_up_in_single_precision_and_skips_do_not_count) {
    struct Case {
        std::vector<float> answers;
        float result;
        float difference;
    };
    // Single precision decides the edge cases: 0.3f * 100 lies just above 30 and rounds up to 31,
    // while 0.4f * 100 is exactly 40 as a float but would become 41 in double. A skip of -1 is
    // left out, so {-1, 0.75} gives 75 and, with one answer left, no difference.
    for (const Case& expected : std::vector<Case>{{{0.3f}, 31, -1},
                                                  {{0.4f}, 40, -1},
                                                  {{0.6f}, 61, -1},
                                                  {{0.7f}, 70, -1},
                                                  {{0.25f, 1}, 63, 75},
                                                  {{0, 0}, 0, 0},
                                                  {{-1, 0.75f}, 75, -1},
                                                  {{-1, -1}, 50, -1},
                                                  {{}, -1, -1}}) {
        SCOPED_TRACE(testing::PrintToString(expected.answers));
        const auto card =
            Make<Info_Score_Card_Save>({.int_Score_Card_ID = 7, .lstflt_Player_Result = expected.answers});
        EXPECT_EQ(Master_Score::Get_Result_Score_Card(card), expected.result);
        EXPECT_EQ(Master_Score::Get_Difference_Score_Card(card), expected.difference);
    }
}

TEST(Score_Results, A_check_in_is_the_mean_of_the_cards_that_have_a_result) {
    // Card 3 has no result and the card with id 0 is left out despite its 100, so the mean is (0 +
    // 31) / 2 = 15.5, rounded up to 16.
    EXPECT_EQ(Master_Score::Get_Result_Score(Check_In({Card(1, 0), Card(2, 31), Card(3, -1), Card(0, 100)})), 16);
    EXPECT_EQ(Master_Score::Get_Result_Score(Check_In({})), 50);
    EXPECT_EQ(Master_Score::Get_Result_Score(nullptr), -1);
}

// A shipped feedback's id is its card's id followed by 1 (positive), 2 (negative) or 3 (difference).
class Score_Rules : public Scale_Fixture {
protected:
    Master_Score& score = phone.Get<Master_Score>();
};

TEST_F(Score_Rules, Feedback_goes_to_the_extremes_and_the_limits_themselves_qualify) {
    phone.Get<Database_Score_Feedback>().Get_Info_ViaID(1011)->bln_Is_Enabled = false;
    // Up to two ids for high results, then low ones, then differences, strongest first. 70 and 30
    // qualify where 69 and 31 do not, and a difference of 30 does where 29 does not. The disabled
    // 1011 is still picked.
    EXPECT_THAT(score.Get_List_Score_Feedback_ID(Check_In({Card(101, 70, 30), Card(102, 30, 29), Card(103, 69, 80),
                                                           Card(104, 31), Card(105, 95), Card(106, 5)})),
                ElementsAre(1051, 1011, 1062, 1022, 1033, 1013));
    // A card without a text still uses up its pick.
    EXPECT_THAT(score.Get_List_Score_Feedback_ID(Check_In({Card(101, 80), Card(102, 90), Card(999, 100)})),
                ElementsAre(1021));
}

TEST_F(Score_Rules, A_tie_is_drawn_at_random) {
    std::set<int> drawn;
    // Card 102 takes first place with 90, while 101 and 103 tie at 80 for the second. A fair draw
    // would give the same one in all 30 rounds about twice in a billion runs.
    for (int round = 0; round < 30; ++round) {
        const auto ids =
            score.Get_List_Score_Feedback_ID(Check_In({Card(101, 80), Card(102, 90), Card(103, 80), Card(104, 75)}));
        ASSERT_THAT(ids, ElementsAre(1021, AnyOf(1011, 1031)));
        drawn.insert(ids[1]);
    }
    EXPECT_EQ(drawn.size(), 2U);
}

TEST_F(Score_Rules, Every_place_of_every_category_is_recorded_even_when_empty) {
    const auto save = Check_In({});
    save->lstint_Score_Feedback_ID = {1011, 4242, 1023, 1033};
    Profile().Try_Save_Score(Check_In({}));
    Profile().Try_Save_Score(save);
    score.Try_Record_Score_Feedback_Final(save);

    constexpr auto event = "Score-Feedback_Final_Result";
    // Two places each for positive, negative and difference. The unknown 4242 fills none, so 1011
    // is followed by one empty positive and two empty negative places, recorded as 0 and NA.
    EXPECT_THAT(Recorded<int>(event, "Score_Feedback_ID"), ElementsAre(1011, 0, 0, 0, 1023, 1033));
    EXPECT_THAT(Recorded<std::string>(event, "Score_Feedback_Category"),
                ElementsAre("Time Together", "NA", "NA", "NA", "Fun", "Listening"));
    EXPECT_THAT(Recorded<int>(event, "Score_Order"), testing::Each(1));
}

TEST_F(Score_Rules, Only_an_enabled_check_in_with_cards_is_offered) {
    auto& scores = phone.Get<Database_Score>().Get_List_Info();
    // Enabled and first in line but without cards, so it is passed over for 1.
    scores.insert(scores.begin(), Make<Info_Score>({.int_ID = 2, .bln_Is_Enabled = true}));
    EXPECT_EQ(score.Get_Score_ID_Applicable(), 1);

    scores.back()->bln_Is_Enabled = false;
    EXPECT_EQ(score.Get_Score_ID_Applicable(), 0);
    const auto before = phone.Screens();
    score.Try_Score_Play();
    EXPECT_EQ(phone.Screens(), before);
}

} // namespace
} // namespace settee
