/*
 * Walks a check-in from the home tab through its introduction and cards to the result, and tests
 * the wait until the next one. The tests adjust records in the stores first, then act by sending
 * commands and scale values, and at the end compare the profile, the screen and the recorded
 * events. An answered card goes into an unfinished save; once the progress bar reaches its end,
 * the check-in is stored as finished, with a result and feedback ids. Calling phone.Start again
 * shows what outlives a restart.
 */
#include "devpanel/master_dev.h"
#include "frame/flow/master_canvas_flow.h"
#include "frame/texts/master_loc.h"
#include "play/scale_fixture.h"
#include "play/score/master_score_finished.h"
#include "play/score/specific_home_screen_score.h"
#include "progress/achievement/master_achievement.h"
#include "records/info_activity.h"
#include "stores/database_progression_p_sort.h"
#include "stores/database_score.h"
#include "stores/database_score_card.h"
#include "stores/database_score_feedback.h"
#include "support/views.h"

namespace settee {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Score_Play : public Scale_Fixture {
protected:
    [[nodiscard]] Info_Score& Score() const { return *phone.Get<Database_Score>().Get_Info_ViaID(1); }
    [[nodiscard]] Specific_Home_Screen_Score& Tab() const { return phone.Get<Specific_Home_Screen_Score>(); }
    [[nodiscard]] List<Info_Score_Save> Finished() const { return Profile().Get_List_Score_Save_ViaScoreID(1); }
    [[nodiscard]] List<Info_Score_Save> Unfinished() const {
        return Profile().Get_List_Score_Save_Unfinished_ViaScoreID(1);
    }

    void Open_Tab() {
        Tab().Open_Canvas();
        phone.Wait(0.5);
    }
    // Fits a check-in without answers, which opens with the introduction that Start and Next lead
    // through. With stored answers, Score_Play alone goes straight to the cards.
    void Begin() {
        Open_Tab();
        for (const char* command : {"Score_Play", "Start", "Next"}) {
            phone.Send(command);
        }
    }
    void Answer(float first, float second) {
        fake::View(Screen(), "firstScale").Receive("value", first);
        fake::View(Screen(), "secondScale").Receive("value", second);
        phone.Send("Card_Next");
    }
    void Keep_Cards(int count) const {
        for (const auto& card : phone.Get<Database_Score_Card>().Get_List_Info()) {
            // Assigned for every card, so a larger count also brings back cards that were switched
            // off.
            card->bln_Is_Enabled = card->int_Display_Priority <= count;
        }
    }
    Shared<Info_Score_Save> Add_Finished(const std::string& date, std::vector<int> feedback = {}) const {
        auto save = Make<Info_Score_Save>({.int_Score_ID = 1,
                                           .str_Date_Completed = Write_Date(fake::Parse_Time(date)),
                                           .flt_Result = 75,
                                           .lstint_Score_Feedback_ID = std::move(feedback)});
        // The profile keeps this same object, so a test can change the returned save later, for
        // example to an unreadable date, and the app sees it.
        Profile().Try_Save_Score(save);
        return save;
    }
};

TEST_F(Score_Play, A_check_in_left_half_way_survives_a_restart_and_resumes_on_the_last_card_answered) {
    Begin();
    phone.Send("Close");
    Begin();
    EXPECT_EQ(phone.analytics.Named("Score-Introduction_Open").size(), 2U) << "without answers it is introduced again";
    Answer(0, 0);
    phone.Wait(20);
    Answer(0.25f, 1);
    phone.Send("Close");

    phone.Start();
    Open_Tab();
    phone.Send("Score_Play");
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Score_Play");
    // The last entry is the reopening after the restart: card 102 was answered last, so play
    // resumes there and not on the third card.
    EXPECT_THAT(Recorded<int>("Score-Play_Open", "Score_Card_ID"), ElementsAre(101, 101, 102));
    EXPECT_EQ(fake::Shown<float>(Screen(), "firstScale.value"), 0.25f);
    EXPECT_EQ(fake::Shown<float>(Screen(), "secondScale.value"), 1);
    ASSERT_EQ(Unfinished().size(), 1U);
    EXPECT_NEAR(Unfinished()[0]->flt_Completed_Duration, 22, 1);
    const auto& latest = phone.Get<Master_Canvas_Flow>().Get_Info_Activity_Latest();
    EXPECT_TRUE(latest && latest->str_Type_Activity == "Score");
}

TEST_F(Score_Play, A_card_answered_again_replaces_its_answer_and_previous_stores_nothing) {
    Begin();
    Answer(0, 0);
    Answer(1, 1);
    // A value moved on the third card and then left with Card_Previous must not become a stored
    // answer.
    fake::View(Screen(), "firstScale").Receive("value", 1.0f);
    phone.Send("Card_Previous");
    phone.Send("Card_Previous");
    Answer(0.5f, 0.75f);

    const auto& answers = Unfinished().at(0)->lstinfo_Score_Card_Save;
    ASSERT_EQ(answers.size(), 2U);
    // A replaced answer moves to the end, behind that of card 102, so the last entry is the card
    // answered most recently.
    EXPECT_EQ(answers[1]->int_Score_Card_ID, 101);
    // (0.5 + 0.75) / 2 = 0.625, which is 62.5 and rounds up to 63.
    EXPECT_EQ(answers[1]->flt_Result, 63);
    // The first press leaves the unanswered third card and reports 0, the second leaves card 102
    // with its 100.
    EXPECT_THAT(Recorded<float>("Score-Play_Previous", "Score_Card_Result"), ElementsAre(0, 100));
}

TEST_F(Score_Play, The_skip_step_is_stored_as_a_skip_and_shown_again_as_its_position) {
    Score().int_G_Steps_Counter = 10;
    Score().bln_G_Has_Skip = true;
    Score().int_G_Skip_Step = 7;
    Keep_Cards(2);
    Begin();
    // With 10 steps, 0.71 and 0.69 both land on step 7, the skip step, so both players skip. Shown
    // again, the scale stands at 7 / 10 = 0.7.
    Answer(0.71f, 0.69f);
    phone.Send("Card_Previous");
    EXPECT_EQ(fake::Shown<float>(Screen(), "firstScale.value"), 0.7f);
    phone.Send("Card_Next");
    Answer(0.7f, 0.3f);
    phone.Wait(1);

    constexpr auto event = "Score-Card_Final_Result";
    // A card skipped by both gets 50. On the second card the 0.3 counts alone and becomes 31, not
    // 30, since 0.3f lies slightly above 0.3 and results round up.
    EXPECT_THAT(Recorded<float>(event, "Score_Card_Result"), ElementsAre(50, 31));
    EXPECT_THAT(Recorded<bool>(event, "Is_Score_Card_Full_Skip"), ElementsAre(true, false));
    EXPECT_THAT(Recorded<float>(event, "Player_Skip_Count"), ElementsAre(2, 1));
    EXPECT_THAT(Recorded<float>(event, "Player_Result_2"), ElementsAre(-1, 0.3f));
}

TEST_F(Score_Play, Only_a_bar_left_to_reach_its_end_finishes_the_check_in) {
    Score().int_Responders_Count = 1;
    Keep_Cards(1);
    Begin();
    // With one card, this answer sends the bar towards its end; Card_Previous, sent before any
    // time passes, takes the target back.
    Answer(1, 0);
    phone.Send("Card_Previous");
    phone.Wait(2);
    phone.Send("Card_Next");
    phone.Send("Close");
    phone.Wait(2);
    phone.Send("Score_Play");
    phone.Wait(2);
    EXPECT_THAT(Finished(), IsEmpty());

    phone.Send("Card_Next");
    phone.Send("Card_Next");
    phone.Wait(0.5);
    EXPECT_THAT(phone.Screens(), ElementsAre("Canvas_Home_Score", "Canvas_Score_Finished"));
    EXPECT_EQ(phone.Get<Master_Achievement>().Get_Amount_Current_ViaTrigger("Score_Finish"), 1);
    EXPECT_EQ(phone.analytics.user_properties.at("U_Score-Finish_uCount"), platform::Analytics_Value(1.0f));

    phone.Start();
    EXPECT_THAT(Unfinished(), IsEmpty());
    ASSERT_EQ(Finished().size(), 1U);
    // With one responder the second value is ignored: the 1 alone gives 100, where a mean with the
    // 0 would give 50.
    EXPECT_EQ(Finished()[0]->flt_Result, 100);
    EXPECT_THAT(Finished()[0]->lstint_Score_Feedback_ID, ElementsAre(1011));
    EXPECT_THAT(Finished()[0]->lstinfo_Score_Card_Save.at(0)->lstflt_Player_Result, ElementsAre(1));
}

TEST_F(Score_Play, A_result_looked_up_again_reports_first_and_last_feedback_and_hides_what_was_disabled) {
    phone.Get<Database_Score_Feedback>().Get_Info_ViaID(1042)->bln_Is_Enabled = false;
    const auto save = Add_Finished("2025-03-01 10:00:00", {1011, 1021, 1031, 1042});
    const auto before = phone.Screens();
    phone.Get<Master_Score_Finished>().Try_Score_Finished_ViaScoreSave(save, false);
    phone.Wait(0.5);

    EXPECT_THAT(Recorded<int>("Score-Finish_Open", "Score_Feedback_ID_Positive_2"), ElementsAre(1031));
    // The event takes its ids from the save, so the disabled 1042 is still reported while the
    // screen hides it. There is no second negative id, hence the 0 below.
    EXPECT_THAT(Recorded<int>("Score-Finish_Open", "Score_Feedback_ID_Negative_1"), ElementsAre(1042));
    EXPECT_THAT(Recorded<int>("Score-Finish_Open", "Score_Feedback_ID_Negative_2"), ElementsAre(0));
    EXPECT_EQ(fake::Shown<int>(Screen(), "positive.count"), 3);
    EXPECT_FALSE(fake::Shown<bool>(Screen(), "negative.active"));
    EXPECT_FLOAT_EQ(fake::Shown<float>(Screen(), "maskAngle"), 45);
    EXPECT_FLOAT_EQ(fake::Shown<float>(Screen(), "needleAngle"), -45);
    phone.Send("Close");
    EXPECT_EQ(phone.Screens(), before);
}

TEST_F(Score_Play, The_next_check_in_is_due_after_the_midnight_a_week_on_and_the_open_tab_notices) {
    const auto& texts = phone.Get<Master_Loc>();
    Add_Finished("2025-03-03 18:59:00");
    Open_Tab();
    EXPECT_EQ(fake::Shown<std::string>(Tab(), "button.waiting.text"),
              texts.Format("Home_Score_Timeout_Description", {"7"}));

    // Two seconds before the midnight that ends the seventh day. Open_Tab uses up 0.5 s, so about
    // 1.5 s remain and are reported as 2.
    phone.Set_Clock("2025-03-09 23:59:58");
    Open_Tab();
    EXPECT_EQ(fake::Shown<std::string>(Tab(), "button.waiting.text"),
              texts.Get_Value("Home_Score_Timeout_Description_Day"))
        << "the last day is told in words of its own, not as a count of one";
    phone.Send("Score_Play_Blocked");
    EXPECT_THAT(Recorded<float>("Score-Play_Blocked", "Duration_Until_Available"), ElementsAre(2));
    phone.Wait(1.5);
    EXPECT_TRUE(fake::Shown<bool>(Tab(), "button.blocker.active")) << "midnight itself is not later than midnight";
    phone.Wait(1);
    EXPECT_FALSE(fake::Shown<bool>(Tab(), "button.blocker.active"));
}

TEST_F(Score_Play, The_developer_switch_lifts_the_wait_and_an_unreadable_date_causes_none) {
    const auto save = Add_Finished("2025-03-03 18:59:00");
    Open_Tab();
    phone.Get<Master_Dev>().Get_Switches()._bln_Score_ByPass_Timeout = true;
    // The open tab picks up the switch on the next frame; the direct question further down needs
    // none.
    phone.Frame();
    EXPECT_FALSE(fake::Shown<bool>(Tab(), "button.blocker.active"));

    phone.Get<Master_Dev>().Get_Switches()._bln_Score_ByPass_Timeout = false;
    EXPECT_FALSE(Tab().Get_Is_Score_Available());
    save->str_Date_Completed = "soon";
    EXPECT_TRUE(Tab().Get_Is_Score_Available());
}

TEST_F(Score_Play, The_content_orders_the_blocks_and_a_disabled_record_keeps_its_position) {
    phone.Get<Database_Progression_P_Sort>().Get_List_Info() = {
        Make<Info_Progression_P_Sort>({.int_ID = 1, .str_Name = " STAT ", .bln_Is_Enabled = true, .int_Priority = 2}),
        Make<Info_Progression_P_Sort>({.int_ID = 2, .str_Name = "Button", .int_Priority = 1})};
    // Run again so that the tab orders its blocks by the list just replaced. The name " STAT "
    // still finds the block Stat, as outer spaces and case are ignored.
    Tab().Enable_Initiate();

    EXPECT_EQ(fake::Shown<std::string>(Tab(), "blocks.items.0.name"), "Header");
    EXPECT_EQ(fake::Shown<std::string>(Tab(), "blocks.items.1.name"), "Stat");
}

} // namespace
} // namespace settee
