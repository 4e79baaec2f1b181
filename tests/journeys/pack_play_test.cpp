/*
 * Plays packs, an exercise, games and the daily question through to their feedback, by taps and by
 * keys, and checks the texts and targets drawn, the screens open, and the analytics events and
 * ratings recorded. The fixture skips the welcome, so a test calls Start and then either taps a
 * tile or goes straight to an activity with Begin. Card texts and switches are changed in the
 * phone's stores before the play that is to show them.
 */
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "journeys/journey.h"
#include "records/info_activity_feedback_save.h"
#include "stores/database_ab_setup.h"
#include "stores/database_activity.h"
#include "stores/database_card.h"
#include "stores/profile/database_profile.h"
#include "support/pack_play.h"

namespace {

using namespace settee;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The finish tests count up from here, one activity for each case, so 101 to 104 must all be packs
// that can be played to their end.
constexpr int pack = 101;
// The first tile that a couple sees after the welcome: three cards for one partner, then one together.
constexpr int first_pack = 122;
constexpr int spinner_game = 155;
constexpr int countdown_game = 156;
constexpr int exercise = 201;

class Play_Journey : public Journey {
protected:
    Play_Journey() { phone.Skip_Welcome(); }

    void Begin(int activity_id) {
        fake::Open_Activity(phone, activity_id);
        Wait(0.2);
        Tap("Start");
    }
    // Goes on until no Card_Next is offered, so it would also stop at a card that hides the
    // button, as a choice card does. The wait gives the finish screen time to follow the last
    // card.
    void Play_To_End() {
        while (Offers("Card_Next")) {
            Tap("Card_Next");
        }
        Wait(1.2);
    }
    [[nodiscard]] bool Offers(const std::string& command) {
        return std::ranges::count(driver->Targets(), command, &drive::Target::command) > 0;
    }
    [[nodiscard]] List<Info_Card> Cards(int activity_id) const {
        return phone.Get<Database_Card>().Get_List_Info_IsEnabled_ViaActivityID(activity_id);
    }
    // The newest rating is the last in the list: 1 after a like, -1 after a dislike. At least one
    // must have been given.
    [[nodiscard]] float Latest_Rating() const {
        const auto& ratings = phone.Get<Database_Profile>().Get_Info()->lstinfo_Activity_Feedback_Save;
        return ratings.at(ratings.size() - 1)->flt_Numeric_Sentiment;
    }
    // T must be the very type stored for the property, such as int for "Index" and std::string for
    // "Source", or std::get throws. The event must have been sent at least once.
    template <class T> [[nodiscard]] T Latest(const char* event, const char* property) const {
        const auto events = phone.analytics.Named(event);
        return std::get<T>(events.at(events.size() - 1).properties.at(property));
    }
};

TEST_F(Play_Journey, A_pack_is_left_half_way_finished_from_the_Continue_section_and_liked) {
    Start();
    Tap("Activity_Pack_Interact");
    // Kept from the pack's own screen to find the same pack among the tiles once it has been left.
    const std::string name = driver->Texts().at(0);
    Tap("Start");
    EXPECT_FALSE(Offers("Card_Previous"));
    Tap("Card_Next");
    Tap("Card_Next");
    Tap("Close_Game");

    // Its first tile is in the welcome section, its second in Continue.
    Tap("Activity_Pack_Interact", name, 1);
    // Two taps on Card_Next led from index 0 to 2, and the pack opens again there.
    EXPECT_EQ(Latest<int>("Pack-Play_Open", "Index"), 2);
    Play_To_End();
    EXPECT_THAT(driver->Texts(), Contains("Nicely done,\nMaya and Tom!"));
    EXPECT_EQ(Latest<std::string>("Pack-Finish-Rating_Open", "Pack_Section_Name"), "Continue");
    Wait(3);
    Tap("Feedback_Positive");
    EXPECT_FALSE(Offers("Feedback_Negative"));
    EXPECT_EQ(Latest_Rating(), 1);
    Wait(1);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Goal_Explanation");
}

TEST_F(Play_Journey, An_exercise_waits_in_the_Continue_section_and_starts_over_all_the_same) {
    Start();
    Begin(exercise);
    Tap("Card_Next");
    Tap("Close_Game");

    Tap("Activity_Exercise_Interact", "Daily gratitude");
    Tap("Start");
    // The exercise was left at index 1 but opens at 0, where a pack would have gone on from its
    // place.
    EXPECT_EQ(Latest<int>("Pack-Play_Open", "Index"), 0);
    Play_To_End();
    Tap("Feedback_Negative");
    EXPECT_EQ(Latest<std::string>("Pack_Rating", "Pack_Section_Name"), "Continue");
    EXPECT_EQ(Latest_Rating(), -1);
}

// Only a card current for the first time passes the turn; drawn again, on the way back, forward again or in
// another language, a card's line names the partner its text first spoke to.
TEST_F(Play_Journey, A_card_drawn_again_names_the_partner_it_first_named) {
    Start();
    const auto cards = Cards(first_pack);
    // The cards are pointers to the records that the play reads, so the new line shows up in the
    // game. It names both partners, which makes the text tell whose turn it was drawn for.
    for (const auto& card : cards) {
        card->str_Main_Description_Loc = "{p_me} on {p_babe}";
    }
    ASSERT_EQ(cards.at(3)->str_Type_Turn, "Together");
    // Index 5 becomes a card without a Next button, and ends the walk below.
    cards.at(5)->str_Card_Type = "Choice";
    Begin(first_pack);

    // Either partner may begin, so the expected texts are built from the one whom the first card
    // names.
    const bool maya_begins = driver->Texts().at(0) == "Maya’s turn";
    const std::string first = maya_begins ? "Maya" : "Tom";
    const std::string second = maya_begins ? "Tom" : "Maya";
    // The turn alternates, but the Together card does not pass it on: it speaks to the same
    // partner as the card before it, and the fifth card goes to the other one.
    const std::vector<std::vector<std::string>> drawn{{first + "’s turn", first + " on " + second, "Next"},
                                                      {second + "’s turn", second + " on " + first, "Next"},
                                                      {first + "’s turn", first + " on " + second, "Next"},
                                                      {"Together", first + " on " + second, "Next"},
                                                      {second + "’s turn", second + " on " + first, "Next"}};
    const auto expect_card = [&](int index) { EXPECT_EQ(driver->Texts(), drawn.at(index)) << "card " << index + 1; };
    // The index moves before the check, so the card at from is not checked again: from 0 to 3
    // checks 1, 2 and 3. The command must lead the same way as the two indices.
    const auto step = [&](const char* command, int from, int to) {
        for (int index = from; index != to;) {
            index += from < to ? 1 : -1;
            Tap(command);
            expect_card(index);
        }
    };
    expect_card(0);
    step("Card_Next", 0, 3);
    step("Card_Previous", 3, 0);

    auto& loc = phone.Get<Master_Loc>();
    // The switch draws the current card again, which must neither pass the turn on nor, back in
    // English, change its line.
    loc.Try_Set_Language("Italian");
    Wait(0.2);
    EXPECT_EQ(driver->Texts().at(0), first + ", tocca a te");
    loc.Try_Set_Language("English");
    Wait(0.2);
    expect_card(0);
    // Cards 1 to 3 were seen before and keep their partners; only index 4 is new and takes the
    // next turn.
    step("Card_Next", 0, 4);

    Tap("Card_Next");
    EXPECT_THAT(driver->Texts(), ElementsAre(first + "’s turn")) << "a new card passes the turn on";
    EXPECT_FALSE(Offers("Card_Next")) << "a choice card";
    step("Card_Previous", 5, 4);
    EXPECT_TRUE(Offers("Card_Next"));
}

TEST_F(Play_Journey, A_spinner_moves_on_when_tapped_and_shares_all_its_options) {
    Start();
    Begin(spinner_game);
    for (const char* option : {"on a night train", "in a furniture shop", "in a hot-air balloon", "in a lighthouse"}) {
        EXPECT_THAT(driver->Texts(), Contains(option));
        Tap("Spin");
    }
    // The fourth spin has led past the last option, yet the shared text holds all four, in an
    // order of its own rather than the one shown.
    Tap("Share_Question");
    ASSERT_THAT(phone.outside.shares, SizeIs(1));
    EXPECT_THAT(phone.outside.shares[0].text,
                HasSubstr("wake up… in a lighthouse, on a night train, in a furniture shop, in a hot-air balloon."));
    EXPECT_EQ(Latest<std::string>("Share_Question", "Question_ID"), "155-1");
}

TEST_F(Play_Journey, A_countdown_waits_for_the_card_to_be_read_and_starts_anew_on_the_next) {
    Use_Small_German_Phone();
    Start();
    Begin(countdown_game);
    // After 1.5 seconds there is no count yet, and after 2.5 it shows 3. The second round proves
    // that the next card has the same delay instead of taking over a running count.
    for (int card = 0; card < 2; ++card) {
        Wait(1.5);
        EXPECT_THAT(driver->Texts(), Not(Contains("3")));
        Wait(1);
        EXPECT_THAT(driver->Texts(), Contains("3"));
        Wait(4);
        Tap("Card_Next");
    }
}

TEST_F(Play_Journey, The_finish_variant_asks_for_a_few_words_and_counts_characters) {
    Use_Small_German_Phone();
    Start();
    auto& switches = phone.Get<Database_AB_Setup>();
    switches.Get_Info_ViaName("AB_Finish_Flow")->bln_Value = true;
    // The switch is saved before the second Start, as it has to hold for the run which that
    // begins.
    switches.Save_File();
    Start();

    struct Case {
        const char* typed;
        const char* command;
        const char* reported;
    };
    // "öäüß" has 4 characters but 8 bytes in UTF-8, "schön" has 5 characters and 6 bytes. Only the
    // shorter word in characters is invalid, which no lower limit in bytes could give. An empty
    // report means that no event is sent, as for skipping invalid words.
    const Case cases[] = {{"öäüß", "Feedback_Freeform_Submit", "Submit Invalid"},
                          {"öäüß", "Feedback_Freeform_Skip", ""},
                          {"schön", "Feedback_Freeform_Skip", "Skip Valid"},
                          {"schön", "Close", "Close Valid"}};
    for (int activity = pack; const auto& [typed, command, reported] : cases) {
        // Without this, an event from the case before would pass for one of this case.
        phone.analytics.events.clear();
        fake::Play_Pack_To_End(phone, activity++);
        Tap("Feedback_Negative");
        Wait(0.6);
        driver->Type(typed);
        Look();
        Tap(command);
        Wait(0.6);

        const bool is_reported = !phone.analytics.Named("Pack_Feedback").empty();
        // Latest needs an event to read, so it is called only when there is one.
        EXPECT_EQ(is_reported ? Latest<std::string>("Pack_Feedback", "Source") + " " +
                                    Latest<std::string>("Pack_Feedback", "Quality")
                              : "",
                  reported);
        EXPECT_EQ(Latest_Rating(), -1);
        EXPECT_THAT(phone.Screens(), Not(Contains("Canvas_Pack_Finished")));
        phone.Get<Master_Canvas>().Force_Close_All();
    }
}

TEST_F(Play_Journey, The_keyboard_plays_a_pack_as_its_buttons_do_and_Escape_leaves_each_screen_after_it) {
    Start();
    fake::Open_Activity(phone, pack);
    Wait(0.5);
    Press(Qt::Key_Escape);
    EXPECT_THAT(phone.Screens(), ElementsAre("Canvas_Home_ThisWeek"));
    Begin(pack);
    Press(Qt::Key_Left);
    EXPECT_THAT(phone.analytics.Named("Pack-Play_Previous"), IsEmpty()) << "the first card has no way back";
    Press(Qt::Key_Right);
    Press(Qt::Key_Left);
    EXPECT_THAT(phone.analytics.Named("Pack-Play_Next"), SizeIs(1));
    EXPECT_THAT(phone.analytics.Named("Pack-Play_Previous"), SizeIs(1));
    // One press more than the pack has cards is allowed at most, so a key that does nothing fails
    // the check below instead of looping forever.
    for (size_t presses = 0; phone.Top_Screen() == "Canvas_Pack_Play" && presses <= Cards(pack).size(); ++presses) {
        Press(Qt::Key_Right);
    }
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Pack_Finished");
    Wait(3);
    ASSERT_TRUE(Tab_To("Feedback_Positive"));
    Press(Qt::Key_Space);
    EXPECT_EQ(Latest_Rating(), 1);
    Wait(1);

    std::vector<std::string> left;
    // Six screens at most are left, so one that ignores Escape cannot hold the test here.
    for (std::string top = phone.Top_Screen(); top != "Canvas_Home_ThisWeek" && left.size() < 6;
         top = phone.Top_Screen()) {
        left.push_back(top);
        Press(Qt::Key_Escape);
        Wait(0.5);
    }
    EXPECT_THAT(left, Contains("Canvas_Progress_Summary"));
    EXPECT_THAT(phone.Screens(), ElementsAre("Canvas_Home_ThisWeek"));
}

TEST_F(Play_Journey, A_few_words_take_a_new_line_with_Enter_are_sent_with_Ctrl_and_Enter_and_left_with_Escape) {
    Start();
    auto& switches = phone.Get<Database_AB_Setup>();
    switches.Get_Info_ViaName("AB_Finish_Flow")->bln_Value = true;
    switches.Save_File();
    Start();
    std::vector<std::string> sent;
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::ControlModifier},
                                                              {Qt::Key_Escape, Qt::NoModifier}};
    for (int activity = pack; const auto& [key, modifiers] : keys) {
        fake::Play_Pack_To_End(phone, activity++);
        Tap("Feedback_Negative");
        Wait(0.6);
        Write_Two_Lines("Kind", "words");
        // Enter alone must leave the finish screen open; otherwise the key pressed next would go
        // to another screen.
        ASSERT_THAT(phone.Screens(), Contains("Canvas_Pack_Finished")) << "a new line sent the words";
        Press(key, modifiers);
        Wait(0.6);
        EXPECT_THAT(phone.Screens(), Not(Contains("Canvas_Pack_Finished")));
        sent.push_back(Latest<std::string>("Pack_Feedback", "Source") + " " +
                       Latest<std::string>("Pack_Feedback", "Description"));
        phone.Get<Master_Canvas>().Force_Close_All();
    }
    // Escape drops nothing: the words are reported with both lines, and only the source tells
    // closing from sending.
    EXPECT_THAT(sent, ElementsAre("Submit Kind\nwords", "Close Kind\nwords"));
}

TEST_F(Play_Journey, The_question_of_the_day_closes_itself_after_a_like_and_does_not_ask_again) {
    Start();
    Tap("Activity_Daily_Interact");
    Tap("Share_Question");
    EXPECT_THAT(phone.outside.shares.at(0).text, HasSubstr(driver->Texts().at(1)));
    Tap("Feedback_Positive");
    Wait(0.6);
    Wait(2);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Goal_Explanation");
    // The screen went away by itself, which is not reported as a close.
    EXPECT_THAT(phone.analytics.Named("Daily-Play_Close"), IsEmpty());

    phone.Get<Master_Canvas>().Canvas_Close_ViaName("Canvas_Goal_Explanation");
    Look();
    EXPECT_THAT(driver->Texts(), Contains("Done for today"));
    Tap("Activity_Daily_Interact");
    // The second visit offers no rating, and the like from the first stays the latest.
    EXPECT_FALSE(Offers("Feedback_Positive"));
    Tap("Close_Game");
    EXPECT_EQ(Latest_Rating(), 1);
}

// The rules run ahead between the taps, as drawing every frame of 500 slides would take long.
TEST_F(Play_Journey, Every_shipped_pack_fits_the_smallest_phone_to_its_end) {
    Use_Small_German_Phone();
    Start();
    Tap("Activity_Daily_Interact");
    Tap("Close_Game");
    for (const auto& activity : phone.Get<Database_Activity>().Get_Active_List_Info()) {
        const auto cards = Cards(activity->int_ID);
        // An activity without cards has nothing to play to its end.
        if (cards.empty()) {
            continue;
        }
        SCOPED_TRACE(activity->str_Mixpanel_Name);
        phone.Get<Master_Canvas>().Force_Close_All();
        fake::Open_Activity(phone, activity->int_ID);
        Look();
        driver->Tap("Start");
        for (const auto& card : cards) {
            // The first option is drawn already, so four options take three spins, and the last
            // stays for the Look after the loop. A card with one option or none is not spun.
            for (std::size_t spin = 1; spin < card->lststr_S_Options_Text_Loc.size(); ++spin) {
                phone.Wait(0.4);
                EXPECT_THAT(driver->Problems(), IsEmpty());
                driver->Tap("Spin");
            }
            phone.Wait(0.4);
            Look();
            driver->Tap("Card_Next");
        }
        phone.Wait(1.5);
        // One Card_Next for each card must lead exactly here. A pack that ends elsewhere stops the
        // whole test, and the trace names it.
        ASSERT_EQ(phone.Top_Screen(), "Canvas_Pack_Finished");
        Look();
        phone.Send("Close");
        phone.Wait(0.5);
    }
}

} // namespace
