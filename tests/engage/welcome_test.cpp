/*
 * Walks through the welcome flow by sending button commands, then checks the order of panels, what
 * was stored and what was recorded. The later tests cover the two partner names: how look-ups fall
 * back, when an edit is kept, and how an overlong name is shown. Content and settings are replaced
 * before the phone starts, because the panels and question pages are built from them at the start.
 */
#include "engage/engage_fixture.h"
#include "engage/names/master_portfolio.h"
#include "engage/welcome/master_welcome.h"
#include "records/info_moreinfo.h"
#include "records/info_moreinfo_options.h"
#include "records/info_portfolio.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

using testing::ElementsAre;

class Welcome : public Engage_Fixture {
protected:
    void Send(std::initializer_list<std::string_view> commands) {
        for (const auto command : commands) {
            phone.Send(command);
        }
    }
    template <class T> [[nodiscard]] T Shown(const std::string& path) const {
        return fake::Shown<T>(phone.Get<Master_Welcome>(), path);
    }
    // An event is recorded when a panel is left, not when it appears, so the panel now showing is
    // missing from the list.
    [[nodiscard]] Texts Panels_Left() const { return Recorded("Welcome_Flow", "Panel_Name"); }
};

TEST_F(Welcome, Skipping_saves_empty_answers_and_the_way_back_leads_to_the_invitation) {
    phone.Start();
    // Skip jumps from the invitation over all question pages to the names, and Previous on the
    // names returns to the invitation, not to the last question. Next then enters the first
    // question page, and Previous leaves it for the invitation again.
    Send({"Intro_Next", "Personalize_Skip", "Name_Previous", "Personalize_Next", "MoreInfo_Previous",
          "Personalize_Skip", "Name_Next"});
    // Reaching the gift is not enough; the welcome counts as passed only after Gift_Next.
    EXPECT_FALSE(Profile().Get_Has_Passed_Welcome());
    EXPECT_THAT(Shown<std::string>("giftDescription.text"), testing::HasSubstr(" 3 "));
    Send({"Gift_Next"});

    EXPECT_THAT(Panels_Left(),
                ElementsAre("Welcome-Intro", "Welcome-Personalize", "Welcome-Name", "Welcome-Personalize",
                            "MI- GoalofApp", "Welcome-Personalize", "Welcome-Name", "Welcome-Gift"));
    // The four question pages take the indexes 2 to 5, so a skip goes from 1 to 6. The names keep
    // index 6 even when no question page was visited.
    EXPECT_THAT(Recorded<int>("Welcome_Flow", "Panel_Index"), ElementsAre(0, 1, 6, 1, 2, 1, 6, 7));
    EXPECT_THAT(Recorded("Welcome_Flow", "Panel_Action"),
                ElementsAre("Next", "Skip", "Previous", "Next", "Previous", "Skip", "Next", "Next"));
    // Skipping still stores an answer to each of these questions, in a form that depends on its
    // kind: a list question gets no options, a dropdown gets "NA". The user property reads "NA"
    // for the empty list too.
    EXPECT_THAT(Profile().Get_MoreInfo_Save_viaQuestionName("GoalofApp")->lststr_Option_Name, ElementsAre());
    EXPECT_THAT(Profile().Get_MoreInfo_Save_viaQuestionName("Relationship-Status")->lststr_Option_Name,
                ElementsAre("NA"));
    EXPECT_EQ(User_Property("U_MI_GoalofApp"), "NA");
    // The names were left twice, by Previous and by Next, but there is only one event.
    EXPECT_THAT(Recorded<bool>("Name_Change", "Has_Changed_Names"), ElementsAre(false));
    EXPECT_TRUE(Profile().Get_Has_Passed_Welcome());
    EXPECT_EQ(phone.analytics.Named("Welcome_Flow_Finished").size(), 1U);
}

TEST_F(Welcome, Without_the_questionnaire_the_names_follow_the_introduction_and_have_no_way_back) {
    phone.settings.Override(R"({"IsBuild_MoreInfo_Allowed": false})");
    phone.Start();
    Send({"Intro_Next", "Name_Previous", "Name_Next"});
    // Previous on the names is recorded like any other departure, yet the names stay, as there is
    // no invitation to return to. Hence the name appears twice before the gift.
    EXPECT_THAT(Panels_Left(), ElementsAre("Welcome-Intro", "Welcome-Name", "Welcome-Name"));
    EXPECT_TRUE(Shown<bool>("gift.active"));
    // Questions that were never offered leave no empty answers behind, unlike those that were
    // skipped.
    EXPECT_THAT(Profile().Get_List_MoreInfo_Save(), testing::IsEmpty());
}

TEST_F(Welcome, Only_questions_that_can_be_answered_make_pages) {
    std::vector<Info_MoreInfo> questions;
    std::vector<Info_MoreInfo_Options> options;
    const auto add = [&](const char* name, int page, int priority, const char* type, bool has_enabled_option) {
        // Taken before the push_back, so the question and its single option get the same id. What
        // ties them together in the content is the question name.
        const int id = static_cast<int>(questions.size()) + 1;
        questions.push_back({.int_ID = id,
                             .bln_Is_Enabled = true,
                             .int_Page = page,
                             .int_Display_Priority = priority,
                             .str_Type = type,
                             .str_Question_Name = name});
        options.push_back({.int_ID = id, .bln_Is_Enabled = has_enabled_option, .str_Question_Name = name});
    };
    // Added in the reverse of the expected order, with a gap in the page numbers and a type in odd
    // spelling, so that neither list position nor exact text can make the test pass by luck.
    add("Last", 7, 1, " list ", true);
    add("Second", 1, 9, "List", true);
    add("First", 1, 8, "DropDown", true);
    // Its only option is disabled, so nothing could be picked, and page 2 disappears. Page 3
    // disappears as well, because "Slider" is a type without a widget.
    add("No options", 2, 2, "List", false);
    add("No widget", 3, 3, "Slider", true);
    Use_Content("MoreInfo", questions);
    Use_Content("MoreInfo_Options", options);
    phone.Start();

    EXPECT_EQ(Shown<int>("questionnaire.pages.items.0.questions.count"), 2);
    // One node for each page that is left, 1 and 7. On the second page only the second node is
    // lit.
    EXPECT_EQ(Shown<int>("questionnaire.pages.items.1.nodes.count"), 2);
    EXPECT_FALSE(Shown<bool>("questionnaire.pages.items.1.nodes.items.0.isOn"));
    EXPECT_TRUE(Shown<bool>("questionnaire.pages.items.1.nodes.items.1.isOn"));
    Send({"Intro_Next", "Personalize_Next", "MoreInfo_Skip", "MoreInfo_Skip"});
    // A page is recorded under its first question by display priority: 8 comes before 9, so page 1
    // is "MI- First".
    EXPECT_THAT(Panels_Left(), ElementsAre("Welcome-Intro", "Welcome-Personalize", "MI- First", "MI- Last"));
    EXPECT_TRUE(Shown<bool>("names.active"));
}

TEST_F(Welcome, A_page_can_be_left_by_next_only_while_it_has_an_answer_and_reopening_empties_it) {
    phone.Start();
    const std::string page = "questionnaire.pages.items.3.";
    const auto tap = [&](const char* option) {
        // Goes straight to the view, so it works while the introduction is still showing. The
        // blocker is what keeps Next from being used.
        Click<Master_Welcome>(page + "questions.items.1.options.items." + option, "Switch_Active");
        return Shown<bool>(page + "blocker.active");
    };
    EXPECT_FALSE(tap("0"));
    // This question keeps one pick, so option 1 replaces option 0. Tapping 1 again must therefore
    // empty the answer; had 0 been kept as well, the blocker would stay away.
    EXPECT_FALSE(tap("1"));
    EXPECT_TRUE(tap("1")) << "the second pick replaced the first";
    EXPECT_FALSE(tap("2"));

    Send({"Intro_Next"});
    phone.Get<Master_Welcome>().Open_Canvas();
    EXPECT_TRUE(Shown<bool>("intro.active"));
    // Opening again must not add a second set of pages to the first.
    EXPECT_EQ(Shown<int>("questionnaire.pages.count"), 4);
    EXPECT_TRUE(Shown<bool>(page + "blocker.active"));
}

using Partner_Names = Engage_Fixture;

TEST_F(Partner_Names, Look_ups_fall_back_as_the_cards_expect) {
    Start_Welcomed();
    auto& names = phone.Get<Master_Portfolio>();
    const auto second_default = names.Get_Portfolio_Name_Default(2);
    EXPECT_EQ(names.Get_Portfolio_Other("Maya"), "Tom");
    // A name that is neither partner's gets the first name, and so does the unknown id 7 below. An
    // unknown name has the id 0, which is no partner's.
    EXPECT_EQ(names.Get_Portfolio_Other("Nobody"), "Maya");
    EXPECT_EQ(names.Get_Portfolio_ID(" tom "), 2);
    EXPECT_EQ(names.Get_Portfolio_ID("Nobody"), 0);
    EXPECT_EQ(names.Get_Portfolio_Name_ViaID(7), "Maya");

    // With two equal names there is no different one to return, so the default second name stands
    // in. The list is the live one: changes made here are seen by the next look-up.
    names.Get_List_Info()[1]->str_Name = "Maya";
    EXPECT_EQ(names.Get_Portfolio_Other("Maya"), second_default);
    names.Get_List_Info().pop_back();
    EXPECT_EQ(names.Get_Portfolio_2(), second_default);
    names.Get_List_Info().clear();
    EXPECT_EQ(names.Get_Portfolio_Other("Maya"), names.Get_Portfolio_Name_Default(1));
}

TEST_F(Partner_Names, Only_save_keeps_an_edit_and_blanks_stand_for_the_default_name) {
    Start_Welcomed();
    auto& names = phone.Get<Master_Portfolio>();
    // Null text means that the input is not touched at all, which differs from typing the same
    // name again.
    const auto edit = [&](const char* text, const char* command) {
        names.Open_Canvas();
        phone.Wait(0.5);
        if (text) {
            auto& input = fake::View(names, "second.input");
            input.Receive("editing", true);
            input.Receive("text", std::string(text));
            input.Receive("editing", false);
        }
        phone.Send(command);
    };
    edit("Thomas", "Close");
    edit(nullptr, "Save");
    // "Thomas" was dropped by Close and did not wait in the input for the Save that followed.
    EXPECT_EQ(names.Get_Portfolio_2(), "Tom");
    EXPECT_FALSE(phone.analytics.user_properties.contains("U_MI_Did_Name_Change"));

    // A no-break space between ordinary ones counts as blank too.
    edit(" \u00A0 ", "Save");
    EXPECT_EQ(names.Get_Portfolio_2(), names.Get_Portfolio_Name_Default(2));
    // Three openings but two events: Close records none.
    EXPECT_THAT(Recorded<bool>("Name_Change", "Has_Changed_Names"), ElementsAre(false, true));
    EXPECT_THAT(Recorded<int>("Name_Change", "Name_Edit_Counter"), ElementsAre(0, 1));
    EXPECT_TRUE(User_Property<bool>("U_MI_Did_Name_Change"));
}

TEST_F(Partner_Names, A_name_longer_than_the_input_takes_is_shown_cut_short_and_kept_whole) {
    Start_Welcomed();
    EXPECT_EQ(fake::Shown<int>(phone.Get<Master_Portfolio>(), "second.input.limit"), 40);
    // Only a profile written elsewhere can hold such a name: here, a megabyte of it.
    const std::string long_name = "Maya " + std::string(1 << 20, 'a');
    // Written straight to the profile, past the input and its limit. The start that follows makes
    // the names load from it.
    phone.Get<Database_Profile>().Set_List_Portfolio({Make<Info_Portfolio>({.int_ID = 1, .str_Name = long_name}),
                                                      Make<Info_Portfolio>({.int_ID = 2, .str_Name = "Tom"})});
    phone.Start();
    auto& names = phone.Get<Master_Portfolio>();
    // The cut name fits the limit of 40 with its ellipsis: 5 + 34 + 1. The input below holds 5 +
    // 35 characters and no ellipsis, since that text can be edited.
    const std::string shown = "Maya " + std::string(34, 'a') + "…";
    EXPECT_EQ(names.Get_Portfolio_1(), shown);
    EXPECT_EQ(names.Get_Portfolio_Name_ViaID(1), shown);
    EXPECT_THAT(names.Get_List_String(), ElementsAre(shown, "Tom"));
    EXPECT_EQ(names.Get_Portfolio_Other("Tom"), shown);
    // Callers only ever see the cut name, so the look-ups have to accept it in place of the stored
    // one.
    EXPECT_EQ(names.Get_Portfolio_Other(shown), "Tom");
    EXPECT_EQ(names.Get_Portfolio_ID(shown), 1);

    // Saved untouched from the settings, the name stays as it was; a new one is taken as typed.
    names.Open_Canvas();
    phone.Wait(0.5);
    EXPECT_EQ(fake::Shown<std::string>(names, "first.input.text"), "Maya " + std::string(35, 'a'));
    phone.Send("Save");
    // The input held only the first 40 characters. Storing its text without checking for an edit
    // would destroy the rest of the name.
    EXPECT_EQ(Profile().Get_List_Portfolio()[0]->str_Name, long_name);
    EXPECT_THAT(phone.files.contents["File_Profile.txt"], testing::HasSubstr(long_name));
    EXPECT_THAT(Recorded<bool>("Name_Change", "Has_Changed_Names"), ElementsAre(false));
    names.Open_Canvas();
    phone.Wait(0.5);
    fake::View(names, "first.input").Receive("text", std::string("Maya"));
    phone.Send("Save");
    EXPECT_EQ(Profile().Get_List_Portfolio()[0]->str_Name, "Maya");
}

} // namespace
} // namespace settee
