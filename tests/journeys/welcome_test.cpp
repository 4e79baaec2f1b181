/*
 * Drives the first-run flow through the app's window and checks both what it shows and what it
 * stores. The tests tap commands by name, type text or press keys, then read screens, links, saved
 * answers and analytics events back through phone. Where Use_Small_German_Phone is wanted, it is
 * called before Start.
 */
#include "drive/inspection.h"
#include "engage/names/master_portfolio.h"
#include "journeys/journey.h"
#include "stores/profile/database_profile.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Welcome_Journey : public Journey, public testing::WithParamInterface<bool> {
protected:
    [[nodiscard]] std::vector<std::string> Answer(std::string_view question) const {
        return phone.Get<settee::Database_Profile>().Get_MoreInfo_Save_viaQuestionName(question)->lststr_Option_Name;
    }
    [[nodiscard]] bool Offers(const std::string& command) {
        return std::ranges::count(driver->Targets(), command, &drive::Target::command) > 0;
    }
};

TEST_P(Welcome_Journey, A_couple_answers_the_questions_gives_their_names_and_is_not_asked_again) {
    if (GetParam()) {
        Use_Small_German_Phone();
    }
    Start();
    driver->Tap("TermsOfService");
    driver->Tap("PrivacyPolicy");
    EXPECT_THAT(phone.outside.links, ElementsAre(HasSubstr("/terms"), HasSubstr("/privacy")));
    Tap("Intro_Next");
    Tap("Personalize_Next");

    EXPECT_THROW(driver->Tap("MoreInfo_Next"), std::runtime_error) << "Next is covered until there is an answer";
    // The last argument picks among targets that share a command, counted from 0. Two options are
    // picked here, and two names are expected for "GoalofApp" at the end.
    driver->Tap("Switch_Active", {}, 2);
    Tap("Switch_Active", {}, 0);
    Tap("MoreInfo_Next");
    Tap("MoreInfo_Skip");
    driver->Choose(2, 1);
    driver->Choose(3, 1);
    Wait(0.2);
    Tap("MoreInfo_Next");
    driver->Tap("Switch_Active", {}, 4);
    Tap("MoreInfo_Next");

    // Markup, a placeholder, quotes, right-to-left letters and an emoji in one name. Rich text or
    // a format string would change it, yet it must come back unchanged on screen and from the
    // portfolio.
    const std::string awkward = "<b>{1}</b> \"נועה\" 💛";
    // The blanks around the name must go: "Maya" is what is shown and stored.
    driver->Type("  Maya ", 0);
    driver->Type(awkward, 1);
    Wait(0.2);
    EXPECT_THAT(driver->Texts(), Contains(testing::StartsWith("Maya, ")));
    Tap("Name_Next");
    EXPECT_THAT(driver->Texts(), Contains(HasSubstr(awkward)));
    Tap("Gift_Next");
    EXPECT_THAT(phone.Screens(), ElementsAre("Canvas_Home_ThisWeek"));

    // The second start on the same phone must go straight to the home screen, and the names and
    // answers below must outlast it.
    Start();
    EXPECT_THAT(phone.Screens(), ElementsAre("Canvas_Home_ThisWeek"));
    EXPECT_THAT(phone.Get<settee::Master_Portfolio>().Get_List_String(), ElementsAre("Maya", awkward));
    EXPECT_THAT(Answer("GoalofApp"), ElementsAre("Learn", "Quality Time"));
    EXPECT_THAT(Answer("Features"), ElementsAre());
    EXPECT_THAT(Answer("Relationship-Status"), ElementsAre("NA"));
    EXPECT_THAT(Answer("Relationship-Duration"), ElementsAre("5-10 years"));
    EXPECT_THAT(Answer("Parent-Status"), ElementsAre("No"));
}

TEST_P(Welcome_Journey, Enter_goes_from_name_to_name_and_on_and_Escape_goes_back_a_step) {
    if (GetParam()) {
        Use_Small_German_Phone();
    }
    Start();
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Offers("Intro_Next")) << "the first step has no way back";
    Tap("Intro_Next");
    Tap("Personalize_Next");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Offers("Personalize_Skip")) << "from the questionnaire";
    Tap("Personalize_Skip");

    const auto is_field = [](const QQuickItem& item) { return item.inherits("QQuickTextInput"); };
    const QQuickItem* first = Tab_To(is_field);
    Type_Keys("Maya");
    Press(Qt::Key_Return);
    const QQuickItem* second = driver->Get_Window().activeFocusItem();
    ASSERT_TRUE(second && is_field(*second));
    EXPECT_NE(second, first);
    Type_Keys("Tom");
    // Qt has separate key codes for Return and for Enter on the keypad, so each is tried once.
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(Offers("Gift_Next")) << "Enter in the last field presses Next";
    EXPECT_THAT(phone.Get<settee::Master_Portfolio>().Get_List_String(), ElementsAre("Maya", "Tom"));

    // Four presses but three steps back: the repeated "Intro_Next" checks that Escape on the first
    // step stays there.
    for (const char* step : {"Name_Next", "Personalize_Skip", "Intro_Next", "Intro_Next"}) {
        Press(Qt::Key_Escape);
        EXPECT_TRUE(Offers(step)) << step;
    }
    // Once from the questionnaire, three times from here: the first step sent nothing.
    EXPECT_EQ(std::ranges::count_if(phone.analytics.Named("Welcome_Flow"),
                                    [](const auto& event) {
                                        return std::get<std::string>(event.properties.at("Panel_Action")) == "Previous";
                                    }),
              4);
}

INSTANTIATE_TEST_SUITE_P(On, Welcome_Journey, testing::Bool(),
                         [](const auto& test) { return test.param ? "Small_German" : "Reference"; });

using Questionnaire_Journey = Journey;

TEST_F(Questionnaire_Journey, A_list_cut_off_above_the_buttons_fades_out_yet_takes_taps_there) {
    Use_Small_German_Phone();
    Start();
    Tap("Intro_Next");
    Tap("Personalize_Next");
    const auto fades = [this] {
        return drive::Shown_Items(driver->Get_Window().contentItem(), [](const QQuickItem& item) {
            // QML may add a generated ending such as _QMLTYPE_5 to a class name, so only the
            // beginning is compared.
            return std::string_view(item.metaObject()->className()).starts_with("ScrollFade");
        });
    };
    ASSERT_EQ(fades().size(), 1U);

    // A point low in the fade, on the last option that shows at all.
    const QRectF fade = drive::Scene_Rect(*fades().front());
    // Kept as a snapshot: the option found in it is matched by index with a fresh list after the
    // tap, which relies on the order of the targets staying the same.
    const auto targets = driver->Targets();
    const auto option = std::ranges::find_if(targets, [&](const drive::Target& target) {
        // With the fade ending at 600, an option from 570 to 630 qualifies, while one that starts
        // at 598 does not. The tap at 598 is then sure to lie inside the option.
        return target.command == "Switch_Active" && target.rect.y < fade.bottom() - 4 &&
               target.rect.y + target.rect.height > fade.bottom();
    });
    ASSERT_NE(option, targets.end()) << "no option runs on below the fade";
    const auto x = static_cast<float>(option->rect.x + option->rect.width / 2);
    // A drag of no distance taps an exact point, where Tap would go by the command.
    driver->Drag(x, static_cast<float>(fade.bottom() - 2), 0, 0);
    Wait(0.5);
    // The place that the pick takes in the answer shows on it.
    EXPECT_THAT(driver->Targets()[static_cast<std::size_t>(option - targets.begin())].text,
                testing::EndsWith(option->text + " 1"));

    driver->Scroll(1);
    Wait(0.5);
    EXPECT_THAT(fades(), testing::IsEmpty());
}

} // namespace
