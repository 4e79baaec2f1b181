/*
 * Plays packs from the introduction over the cards to the screens after the finish, and checks
 * what each step leaves in the save, the events, the counts and the achievements. Decks are cut
 * short so that a few steps reach the end, and the clock is frozen where durations matter. The
 * finish follows the last card only after a pause, so tests wait for it, or act within the pause
 * to see that nothing happens twice. One test also loses the super properties and has them
 * restored at the next start.
 */
#include "analytics/master_mixpanel.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "home/master_home_screen.h"
#include "play/pack/master_pack_finished.h"
#include "play/pack/master_pack_play.h"
#include "play/play_fixture.h"
#include "records/info_ab_participant.h"
#include "stores/database_ab_setup.h"
#include "stores/database_card.h"

namespace {

using namespace settee;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The three differ in type, so that the counts and achievements kept for each type can be told
// apart.
constexpr int pack = 101;
constexpr int game = 151;
constexpr int gratitude = 201;

class Pack_Play : public Play_Test {
protected:
    // For a pack without a saved place, whose introduction comes first. One left midway opens on
    // its card again without Start.
    void Begin(int activity_id) {
        fake::Open_Activity(phone, activity_id);
        phone.Send("Start");
    }
    // Disables the cards from position count on, so it can shorten a deck but never lengthen it.
    // It changes the loaded cards and not the save, which is why a test that starts again calls it
    // again.
    void Keep_Cards(int activity_id, std::size_t count) {
        const auto cards = phone.Get<Database_Card>().Get_List_Info_IsEnabled_ViaActivityID(activity_id);
        for (std::size_t i = count; i < cards.size(); ++i) {
            cards[i]->bln_Is_Enabled = false;
        }
    }
    // From the first call on, the clock moves only here.
    void Talk(int seconds) {
        // Talk(0) therefore just stops the clock, and a negative number sets it back.
        phone.clock.frozen = true;
        phone.clock.now += std::chrono::seconds(seconds);
    }
};

TEST_F(Pack_Play, The_introduction_counts_once_and_closing_it_plays_nothing) {
    for (int visit = 0; visit < 2; ++visit) {
        fake::Open_Activity(phone, pack);
        EXPECT_EQ(phone.Top_Screen(), "Canvas_Pack_Introduction");
        phone.Send("Close");
    }
    // Only the first visit finds the label, and the second adds nothing to the count below.
    EXPECT_THAT(Reported<bool>("Pack-Introduction_Open", "Pack_Is_Label_New_Active"), ElementsAre(true, false));
    EXPECT_THAT(Reported<std::string>("Pack-Introduction_Close", "Pack_Origin_Section_Name"),
                ElementsAre("Communication", "Communication"));
    EXPECT_EQ(User_Count("U_Pack-Introduction_Question_uCount"), 1);

    phone.Start();
    EXPECT_TRUE(Save(pack).bln_Has_Introduction);
    EXPECT_FALSE(Save(pack).bln_Has_Played);
}

TEST_F(Pack_Play, A_pack_resumes_after_a_restart_and_its_run_has_one_duration) {
    Keep_Cards(pack, 3);
    Talk(0);
    Begin(pack);
    Talk(20);
    phone.Send("Card_Next");
    Talk(5);
    // Left on the second card, after 20 seconds on the first and 5 on this one.
    phone.Send("Close_Game");

    phone.Start();
    Keep_Cards(pack, 3);
    fake::Open_Activity(phone, pack);
    // The second opening goes on at the card where the first one stopped, not at the start of the
    // deck.
    EXPECT_THAT(Reported<std::string>("Pack-Play_Open", "QuestionID"), ElementsAre("101-1", "101-2"));
    Talk(30);
    phone.Send("Card_Next");
    // The clock is set back an hour during the last card. That stretch must add nothing, and above
    // all not take 3600 seconds off the run.
    Talk(-3600);
    phone.Send("Card_Next");
    phone.Wait(1);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Pack_Finished");

    phone.Start();
    // One run with one duration, from both sides of the restart: 20 + 5 + 30 = 55.
    EXPECT_THAT(Save(pack).lstflt_Completed_Duration, ElementsAre(55));
    EXPECT_THAT(Save(pack).lstint_Completed_Applicable_ID, ElementsAre(pack));
    // A finished run gives up its place, so the next one begins with the first card.
    EXPECT_EQ(Save(pack).int_Last_Known_Index, 0);
    EXPECT_TRUE(Save(pack).bln_Has_Played);
    EXPECT_EQ(Achieved("Pack_Duration_Finish"), 55);
    EXPECT_EQ(Achieved("Daily_Pack_Score_Duration"), 55);
}

TEST_F(Pack_Play, A_shrunken_deck_resumes_on_its_last_card_and_an_empty_one_does_not_open) {
    Begin(pack);
    // Goes well past the second card, so that the saved place lies outside the deck once only two
    // are left.
    for (int card = 0; card < 4; ++card) {
        phone.Send("Card_Next");
    }
    phone.Send("Close_Game");
    Keep_Cards(pack, 2);
    fake::Open_Activity(phone, pack);
    // The place is brought back to 1, the last index of two cards.
    EXPECT_THAT(Reported<int>("Pack-Play_Open", "Index"), ElementsAre(0, 1));
    phone.Send("Close_Game");

    Keep_Cards(pack, 0);
    fake::Open_Activity(phone, pack);
    // Looks through all open screens, since the play screen must not lie under another one either.
    EXPECT_THAT(phone.Screens(), Not(Contains("Canvas_Pack_Play")));
}

TEST_F(Pack_Play, Previous_is_reported_on_the_first_card_and_no_step_counts_past_the_last) {
    Keep_Cards(pack, 1);
    Begin(pack);
    // With one card, the first Card_Next already ends the run. The two commands after it fall into
    // the pause before the finish and must report nothing, which leaves one event of each kind.
    for (const char* command : {"Card_Previous", "Card_Next", "Card_Next", "Card_Previous"}) {
        phone.Get<Master_Pack_Play>().Try_Canvas_Click(command);
    }
    phone.Wait(1.1);
    EXPECT_THAT(Reported<int>("Pack-Play_Previous", "Index"), ElementsAre(0));
    EXPECT_THAT(Reported<int>("Pack-Play_Next", "Index"), ElementsAre(0));
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Pack_Finished");
}

TEST_F(Pack_Play, Closing_during_the_last_second_leaves_the_run_unfinished) {
    Keep_Cards(pack, 2);
    Begin(pack);
    phone.Send("Card_Next");
    phone.Wait(1);
    phone.Send("Card_Next");
    // Falls into the pause after the last card, when the finish is still to come.
    phone.Send("Close_Game");
    phone.Get<Master_Loc>().Try_Set_Language("French");
    // Longer than the pause, so a finish that was still pending would have shown itself by now,
    // with the language changed in between.
    phone.Wait(2);

    EXPECT_EQ(phone.Top_Screen(), "Canvas_Home_ThisWeek");
    EXPECT_THAT(phone.analytics.Named("Pack-Play_Close"), IsEmpty());
    // The place stays on the last of the two cards, and the run isn't among the completed ones.
    EXPECT_EQ(Save(pack).int_Last_Known_Index, 1);
    EXPECT_THAT(Save(pack).lstint_Completed_Applicable_ID, IsEmpty());
}

TEST_F(Pack_Play, Only_a_first_completion_is_celebrated_and_counted) {
    // Without this, the goal explanation would come up after a finish instead of the summary
    // expected below.
    Profile().Set_Has_Passed_Goal_Requirement(true);
    // Five finishes, of which three are the first for their pack: the first of pack, the one of
    // game and the first of gratitude.
    for (const int activity : {pack, pack, game, gratitude, gratitude}) {
        fake::Finish_Pack(phone, activity);
        EXPECT_EQ(phone.Top_Screen(), "Canvas_Progress_Summary");
        phone.Get<Master_Canvas>().Force_Close_All();
    }
    EXPECT_THAT(phone.analytics.Named("Pack-Finish-Rating_Open"), SizeIs(3));
    // The save keeps every run, repeated or not; only the rating screen and the counts stop at the
    // first.
    EXPECT_THAT(Save(pack).lstint_Completed_Applicable_ID, ElementsAre(pack, pack));
    EXPECT_THAT(Save(pack).lstflt_Completed_Duration, SizeIs(2));
    EXPECT_EQ(User_Count("U_Pack-Finish_uCount"), 3);
    EXPECT_EQ(User_Count("U_Pack-Play_Game_uCount"), 1);

    // These follow first completions too, so the exercise counts once. The achievement for the
    // daily gratitude is the exception and counts both of its finishes.
    const std::pair<const char*, float> achievements[] = {{"Pack_Finish", 3},
                                                          {"Pack_Section_Communication_Finish", 1},
                                                          {"Pack_Type_Game_Finish", 1},
                                                          {"Pack_Type_Exercise_Finish", 1},
                                                          {"Pack_Name_DailyGratitude_Finish", 2}};
    for (const auto& [trigger, amount] : achievements) {
        EXPECT_EQ(Achieved(trigger), amount) << trigger;
    }
}

TEST_F(Pack_Play, Super_properties_lost_with_their_file_come_back_from_the_profile_where_it_holds_them) {
    fake::Finish_Pack(phone, pack);
    phone.Get<Master_Canvas>().Force_Close_All();
    // Opened but not played, which gives the game type an introduction count and no finish.
    fake::Open_Activity(phone, game);
    phone.Send("Close");
    Profile().Set_Language("Polish");
    Profile().Set_Is_AB_Excluded(true);
    Profile().Add_AB_Participant(
        Make<Info_AB_Participant>({.int_ID = 7, .str_AB_Name = "AB_Test", .str_Group_Name = "B"}));
    // Analytics is told of the group apart from the profile. The entry in the profile is what the
    // group can be restored from later.
    phone.Get<Master_Mixpanel>().Set_User_AB("AB_Test", "B");
    // A copy, which the clearing below leaves as it is.
    const auto healthy = phone.analytics.super_properties;

    // A healthy store of them is left alone.
    phone.Start();
    EXPECT_THAT(phone.log.lines, IsEmpty());

    phone.analytics.super_properties.clear();
    phone.analytics.lost_super_properties = true;
    // Marks where the events of the next start begin.
    const auto events = phone.analytics.events.size();
    phone.Start();
    std::vector<std::string> kept = {
        "U_Language",         "U_Version_Current",   "U_AB_Excluded", "AB_Test", "U_Pack-Introduction_uCount",
        "U_Pack-Play_uCount", "U_Pack-Finish_uCount"};
    // Four types with three counters each make 12 keys, and with the seven above 19, the number
    // the log line has to give.
    for (const auto* type : {"Question", "Game", "Exercise", "Quiz"}) {
        for (const auto* counter : {"Introduction", "Play", "Finish"}) {
            kept.push_back(std::string("U_Pack-") + counter + "_" + type + "_uCount");
        }
    }
    for (const auto& key : kept) {
        // Checked first because at would throw on a missing key and end the test without naming
        // it.
        ASSERT_TRUE(healthy.contains(key)) << key;
        EXPECT_EQ(phone.analytics.super_properties[key], healthy.at(key)) << key;
    }
    // Shows that a restored count holds a real value, since most of the others could agree by
    // being zero.
    EXPECT_EQ(std::get<float>(healthy.at("U_Pack-Introduction_Game_uCount")), 1);
    EXPECT_THAT(phone.log.lines,
                ElementsAre(testing::HasSubstr(std::to_string(kept.size()) + " were registered again")));
    // Only events that any start records.
    for (auto event = phone.analytics.events.begin() + static_cast<std::ptrdiff_t>(events);
         event != phone.analytics.events.end(); ++event) {
        // Putting the group back must not look like joining it again, so no event may name it.
        EXPECT_THAT(event->name, Not(testing::HasSubstr("AB"))) << event->name;
    }
}

TEST_F(Pack_Play, In_the_finish_variant_only_the_goal_has_a_screen) {
    // Switches the variant on in the loaded setup, before the first finish asks for it.
    phone.Get<Database_AB_Setup>().Get_Info_ViaName("AB_Finish_Flow")->bln_Value = true;
    fake::Finish_Pack(phone, pack);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Goal_Explanation");

    Profile().Set_Has_Passed_Goal_Requirement(true);
    phone.Get<Master_Canvas>().Force_Close_All();
    fake::Finish_Pack(phone, game);
    // The list has to match as a whole, so neither the rating screen nor the summary may lie
    // underneath.
    EXPECT_THAT(phone.Screens(), ElementsAre("Canvas_Goal_Progress"));

    phone.Get<Master_Canvas>().Force_Close_All();
    // With the progress taken back there is nothing to show for the goal, and the step opens no
    // screen at all.
    phone.Get<Master_Home_Screen>().Try_OfActivity_Reset_Progress_Made_Goal();
    // Calls the step directly with the pack played last, since finishing another one would make
    // new progress.
    Finish_Step(&phone.Get<Master_Pack_Play>(), "Pack-Play")
        .Try_Open_Dependencies(phone.Get<Master_Pack_Play>().Get_Info());
    EXPECT_THAT(phone.Screens(), IsEmpty());
}

TEST_F(Pack_Play, Closing_the_finished_screen_saves_no_rating_and_a_late_icon_changes_nothing) {
    fake::Play_Pack_To_End(phone, pack);
    auto& finished = phone.Get<Master_Pack_Finished>();
    // The first Close decides. The second and both feedback commands arrive while the screen is on
    // its way out, and must neither report another close nor save a like.
    for (const char* command : {"Close", "Close", "Feedback_Positive_Start", "Feedback_Positive_Finish"}) {
        finished.Try_Canvas_Click(command);
    }
    phone.Wait(1);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Goal_Explanation");
    phone.Get<Master_Canvas>().Force_Close_All();
    // Comes after every screen is closed, as from an icon whose animation ends late, and must not
    // set off the next step again.
    finished.Try_Canvas_Click("Feedback_Positive_Finish");
    phone.Wait(1);

    EXPECT_THAT(phone.Screens(), IsEmpty());
    EXPECT_THAT(phone.analytics.Named("Pack-Finish-Rating_Close"), SizeIs(1));
    // No rating at all, which is not the same as a neutral 0.
    EXPECT_EQ(Rating(pack), std::nullopt);
}

} // namespace
