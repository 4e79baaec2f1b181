/*
 * Takes the daily activities through midnight, opening, closing, rating and calendar entries on a
 * simulated phone, and checks the text they show. The tests act by commands and by moving the
 * clock, then compare the activity's save with the reported events, user counts and achievements,
 * which have to tell the same story. Where a test calls Start again before it looks, the values
 * also have to outlast a new start.
 */
#include "engage/names/master_portfolio.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "home/activity/specific_activity.h"
#include "home/master_home_screen.h"
#include "play/daily/daily_texts.h"
#include "play/daily/master_daily_play.h"
#include "play/play_fixture.h"
#include "play/sentiment.h"
#include "records/info_portfolio.h"
#include "stores/database_daily.h"
#include "stores/database_refresh_calendar.h"

namespace {

using namespace settee;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int daily = 500;
constexpr int second_daily = 501;

class Daily : public Play_Test {
protected:
    [[nodiscard]] std::shared_ptr<Specific_Activity> Item() const {
        return phone.Get<Master_Home_Screen>().Get_OfActivity_Specific_Activity_ViaActivityID(daily);
    }
    // Reads the save at the time of the call, so a test that needs the question from before
    // midnight has to keep it in a variable.
    [[nodiscard]] int Picked(int activity_id = daily) const { return Save(activity_id).int_Last_Known_Applicable_ID; }
    // The date changes while the game runs, not between two starts: three seconds from 23:59:59
    // lead to 00:00:02 on 6 March.
    void Pass_Midnight() {
        phone.Set_Clock("2025-03-05 23:59:59");
        phone.Wait(3);
    }
    // The command may leave other screens open, so they are closed too and the next opening begins
    // from none.
    void Close() {
        phone.Send("Close_Game");
        phone.Get<Master_Canvas>().Force_Close_All();
    }
};

TEST_F(Daily, The_question_lasts_the_day_and_is_used_up_even_unopened) {
    const int first = Picked();
    phone.Start();
    // A new start on the same day must not pick another question.
    EXPECT_EQ(Item()->Get_Info_Daily()->int_ID, first);

    Pass_Midnight();
    EXPECT_NE(Picked(), first);
    EXPECT_EQ(Item()->Get_Info_Daily()->int_ID, Picked());
    // It was never opened, yet midnight puts it among the completed ones, so that it isn't picked
    // again.
    EXPECT_THAT(Save(daily).lstint_Completed_Applicable_ID, ElementsAre(first));
    EXPECT_THAT(Reported<int>("Daily_Refresh", "Question_ID"), ElementsAre(first, Picked()));
    EXPECT_EQ(User_Count("U_Daily-Cycle_uCount"), 2);
}

TEST_F(Daily, An_exhausted_pool_hides_the_item_and_reports_no_question) {
    // Only today's question stays enabled, and midnight uses that one up, so nothing is left to
    // pick.
    for (const auto& question : phone.Get<Database_Daily>().Get_List_Info()) {
        question->bln_Is_Enabled = question->int_ID == Picked();
    }
    Pass_Midnight();
    EXPECT_FALSE(Item()->Is_Active());
    EXPECT_FALSE(Item()->Get_Is_Activity_Legit());
    // The one event belongs to the pick before midnight; a refresh that finds no question reports
    // none.
    EXPECT_THAT(phone.analytics.Named("Daily_Refresh"), SizeIs(1));
}

TEST_F(Daily, Opening_completes_it_once_and_closing_rates_it_neutral_once) {
    // With the clock frozen, the durations are exactly the 30 and 12 seconds added below.
    phone.clock.frozen = true;
    for (const int seconds : {30, 12}) {
        fake::Open_Activity(phone, daily);
        EXPECT_EQ(phone.Top_Screen(), "Canvas_Daily_Play");
        phone.clock.now += std::chrono::seconds(seconds);
        Close();
    }
    // Opening completes the question, so the order is 1 at the first opening and 2 from then on.
    // The second visit completes nothing new and leaves it at 2.
    EXPECT_THAT(Reported<int>("Daily-Play_Open", "Question_Order"), ElementsAre(1, 2));
    EXPECT_THAT(Reported<int>("Daily_Rating", "Question_Order"), ElementsAre(1));
    EXPECT_THAT(Reported<int>("Daily-Play_Close", "Question_Order"), ElementsAre(2, 2));
    EXPECT_EQ(User_Count("U_Daily-Finish_uCount"), 1);
    // The neutral rating given by closing is saved as 0 but doesn't count as a rating by the user.
    EXPECT_EQ(User_Count("U_Daily-Rated_uCount"), 0);

    phone.Start();
    EXPECT_THAT(Save(daily).lstint_Completed_Applicable_ID, ElementsAre(Picked()));
    // Both visits leave a duration though the question is completed once, and the achievement
    // below adds them up: 30 + 12 = 42.
    EXPECT_THAT(Save(daily).lstflt_Completed_Duration, ElementsAre(30, 12));
    EXPECT_EQ(Rating(daily, Picked()), 0);
    EXPECT_EQ(Achieved("Daily_Finish"), 1);
    EXPECT_EQ(Achieved("Daily_Pack_Score_Duration"), 42);
}

TEST_F(Daily, Closing_keeps_a_like_given_under_the_second_activity) {
    fake::Open_Activity(phone, second_daily);
    phone.Get<Master_Daily_Play>().Try_Save_Activity_Feedback(sentiment::Liked());
    Close();
    // Closing would give a neutral 0 if there were no rating yet; it must not replace the 1.
    EXPECT_EQ(Rating(second_daily, Picked(second_daily)), 1);
    EXPECT_EQ(User_Count("U_Daily-Rated_uCount"), 1);
}

TEST_F(Daily, A_calendar_entry_is_shown_and_rated_while_the_picked_question_is_done) {
    constexpr int stand_in = 9001;
    phone.Get<Database_Daily>().Get_List_Info().push_back(
        Make<Info_Daily>({.int_ID = stand_in, .bln_Is_Enabled = true}));
    const auto add_entry = [this](int daily_id, const std::string& day) {
        phone.Get<Database_Refresh_Calendar>().Get_List_Info().push_back(
            Make<Info_Refresh_Calendar>({.int_ID = daily_id,
                                         .bln_Is_Enabled = true,
                                         .str_Type = " activity",
                                         .lstint_Activity_ID = {daily},
                                         .int_Daily_ID = daily_id,
                                         .str_Date_Start = day + " 00:00:00",
                                         .str_Date_End = day + " 23:59:59"}));
    };
    // Of the three entries only the last fits 6 March and names the question added above. The
    // first is for the day after, and the second names 9002, which this test adds no question for.
    add_entry(1, "2025-03-07");
    add_entry(stand_in + 1, "2025-03-06");
    add_entry(stand_in, "2025-03-06");
    const int first = Picked();
    Pass_Midnight();

    fake::Open_Activity(phone, daily);
    Close();
    // The rating goes to the question that was shown, while completion below goes to the picked
    // one. The first question is there because midnight used it up.
    EXPECT_EQ(Rating(daily, stand_in), 0);
    EXPECT_NE(Picked(), stand_in);
    EXPECT_THAT(Save(daily).lstint_Completed_Applicable_ID, ElementsAre(first, Picked()));
}

TEST_F(Daily, The_id_decides_who_is_addressed_and_names_are_never_placeholders) {
    // A name that looks like placeholders shows whether inserted text is searched again: a second
    // pass would replace parts of the name.
    Profile().Get_List_Portfolio()[0]->str_Name = "{p_babe}{0}";
    const auto text_of = [this](int id) {
        const Info_Daily question{
            .int_ID = id, .str_Type_Loc = "Daily_Type_Tip", .str_Main_Description_Loc = "{p_me}, a {0} on {p_babe}"};
        return Get_Daily_Text(question, phone.Get<Master_Loc>(), phone.Get<Master_Portfolio>());
    };
    // The names change places between ids 7 and 8, while {0} becomes the word for the type in
    // both.
    EXPECT_EQ(text_of(7), "Tom, a tip on {p_babe}{0}");
    EXPECT_EQ(text_of(8), "{p_babe}{0}, a tip on Tom");
}

} // namespace
