/*
 * Puts the toolkit's widgets on one gallery screen and works them by typing, dragging, tapping and
 * keys, as a user would. Open starts the app, saves a few scores for the graph, diverts two QML
 * files to the test folder and shows the gallery alone; Open_Alike then replaces it with two
 * identical rows. Commands sent by the controls gather in the gallery's list, where tests read
 * them in order, while other checks look at widget state, shown texts, analytics or the painted
 * window.
 */
#include "drive/inspection.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_language.h"
#include "frame/texts/master_loc.h"
#include "frame/texts/specific_language.h"
#include "frame/toolkit/specific_bullet_point.h"
#include "frame/toolkit/specific_description_countdown.h"
#include "frame/toolkit/specific_dropdown.h"
#include "frame/toolkit/specific_gradient_step_description.h"
#include "frame/toolkit/specific_graph_ui.h"
#include "frame/toolkit/specific_icon_feedback_highlevel_click.h"
#include "frame/toolkit/specific_icon_loading.h"
#include "frame/toolkit/specific_individual_node_progression_bar.h"
#include "frame/toolkit/specific_inputfield_character_counter_misc.h"
#include "frame/toolkit/specific_inputfield_raise.h"
#include "frame/toolkit/specific_label.h"
#include "frame/toolkit/specific_progression_object.h"
#include "frame/toolkit/specific_scale_box.h"
#include "frame/toolkit/specific_scrollbar_visible_misc.h"
#include "frame/toolkit/specific_scrollrect_snap_misc.h"
#include "frame/toolkit/specific_scrollrect_visible_record_misc.h"
#include "frame/toolkit/specific_tmp_textevent.h"
#include "frame/toolkit/specific_ui_shape_generator.h"
#include "journeys/journey.h"
#include "records/info_gradient_step_description.h"
#include "records/info_language.h"
#include "stores/database_label.h"
#include "stores/profile/database_profile.h"
#include "support/widget_host.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

namespace {

using namespace settee;
using engine::Child;
using testing::Contains;
using testing::ElementsAre;

// What Canvas_Gallery.qml draws.
struct Gallery final : engine::Component {
    using Component::Component;

    // Notes commands instead of acting on them. The like button and the dropdown's callback add to
    // the same list, so it shows the order across controls.
    void Try_Canvas_Click(std::string_view command) override { commands.emplace_back(command); }

    void Start() override {
        const auto& world = Get_World();
        for (int i = 0; i < 8; ++i) {
            tiles.Instantiate<Specific_Bullet_Point>(world.Find_Template("template_BulletPoint"))
                ->Enable_Initiate("Tile " + std::to_string(i) + "\nof eight\nin a row");
            nodes.Emplace<Specific_Individual_Node_Progression_Bar>()->Set_Is_On(i < 3);
        }
        bullets.Instantiate<Specific_Bullet_Point>(world.Find_Template("template_BulletPoint"))
            ->Enable_Initiate("Two mugs of something warm, and a quiet corner to sit in");
        name.Set_Placeholder("Name");
        message.Set_Placeholder("Message");
        // The aid's empty value takes index 0, which makes Monday 1 and Wednesday 2.
        day.Set_Options({day_aid->Get_Value_Empty(), "Monday", "Wednesday", "Friday"});
        day_aid->Set_Options_Width();
        label->Enable_Initiate(world.Find<Database_Label>()->Get_Info_ViaName("Activity_Label_New"), true);
        // Five even positions from 0 to 1 lie 0.25 apart, so the values that the tests set, such
        // as 0.75, fall on one exactly.
        scale.Set_Positions(5);
        boxes->Enable_Initiate(7);
        loading->Start_Loading();
        step->Enable_Initiate(Make<Info_Gradient_Step_Description>({.str_Type = "Image", .str_Value = "Face_4"}));
        countdown->Start_Countdown(true);
        // The block is recorded once scrolling brings it into sight, so it has to be registered
        // here first.
        seen->Watch(*block);
        graph->Enable_Initiate();
    }

    // Members are built in the order written, and several helpers take an earlier one by
    // reference: the carousel takes tiles, the counter name, the lifter and the fader message, the
    // day aid day, and seen takes scroll. Moving a helper above its partner would hand it an
    // object not yet built.
    std::vector<std::string> commands;
    engine::Scroll_View scroll{this, "scroll"};
    engine::Holder tiles{this, "tiles"};
    engine::Holder nodes{this, "nodes"};
    engine::Holder bullets{this, "bullets"};
    engine::Input name{this, "name", 10};
    engine::Input message{this, "message", 200};
    engine::Dropdown day{this, "day"};
    engine::Scale scale{this, "scale"};
    // The callback names the focused tile by the first six characters of its text: "Tile 3\nof
    // eight" gives "Tile 3". That holds while the tile number has one digit.
    Child<Specific_ScrollRect_Snap_Misc> carousel{
        this, "carousel", tiles, [](engine::Component& tile) {
            return Specific_ScrollRect_Snap_Misc::Focus{
                "Row", static_cast<Specific_Bullet_Point&>(tile).Get_Description().substr(0, 6)};
        }};
    Child<Specific_Inputfield_Character_Counter_Misc> name_counter{this, "nameCounter", name};
    Child<Specific_Inputfield_Raise> lifter{this, "lifter", message};
    Child<Specific_Scrollbar_Visible_Misc> fader{this, "fader", message};
    Child<Specific_Dropdown> day_aid{this, "dayAid", day, [this] { commands.emplace_back("Day"); }};
    Child<Specific_Label> label{this, "label"};
    Child<Specific_Scale_Box> boxes{this, "boxes"};
    Child<Specific_Icon_Feedback_Highlevel_Click> like{this, "like", "Like",
                                                       [this](auto sent) { Try_Canvas_Click(sent); }};
    Child<Specific_Icon_Loading> loading{this, "loading"};
    Child<Specific_Gradient_Step_Description> step{this, "step"};
    Child<Specific_Description_Countdown> countdown{this, "countdown"};
    // A key that no language has is shown as it stands.
    Child<Specific_TMP_TextEvent> legal{this, "legal",
                                        R"(<link="Terms">Terms</link> and <link=Privacy><b>privacy</link>)"};
    Child<Specific_Progression_Object> block{this, "block", "Graph"};
    Child<Specific_ScrollRect_Visible_Record_Misc> seen{this, "seen", scroll};
    // The callback gives the score ID to draw, the same 1 under which Open saves its four results.
    Child<Specific_Graph_UI> graph{this, "graph", [] { return 1; }};
    Child<Specific_UI_Shape_Generator> behind{this, "behind", Shape_Ranges::Shower()};
    Child<Specific_UI_Shape_Generator> in_front{this, "inFront"};
};

// Two rows alike, which the rules can build anew.
struct Alike final : engine::Component {
    using Component::Component;

    // Clears before it builds, so the old rows are gone afterwards, and pointers to them or to
    // their items must not be kept across a call.
    void Build() {
        rows.Clear();
        for (int i = 0; i < 2; ++i) {
            rows.Instantiate<Specific_Language>(Get_World().Find_Template("template_Language"))
                ->Enable_Initiate(Make<Info_Language>({.str_Name_English = "Welsh", .str_Name_Native = "Cymraeg"}));
        }
    }

    engine::Holder rows{this, "rows"};
};

// Doubles as the URL interceptor of the QML engine, which keeps a bare pointer to it and does not
// own it.
class Toolkit_Journey : public Journey, QQmlAbstractUrlInterceptor {
protected:
    void Open() {
        Start();
        // Saved before the gallery exists, because its Start sets up the graph that draws them.
        for (const float result : {42.0f, 61.0f, 55.0f, 78.0f}) {
            phone.Get<Database_Profile>().Try_Save_Score(Make<Info_Score_Save>(
                {.int_Score_ID = 1, .str_Date_Completed = "2025-03-01 20:00:00", .flt_Result = result}));
        }
        // In place before the gallery is shown, or its QML file would be looked for where the app
        // keeps its own.
        static_cast<QQuickView&>(driver->Get_Window()).engine()->addUrlInterceptor(this);
        gallery = &fake::Host<Gallery>(*phone.world);
        auto& screens = phone.Get<Master_Canvas>();
        // Clears away the screens that Start opened, so that the driver finds the gallery's
        // controls and no others.
        screens.Force_Close_All();
        screens.Canvas_Open_ViaMisc(screens.Add_Canvas("Canvas_Gallery", *gallery));
        Wait(0.5);
    }

    // The interceptor base is destroyed before Journey, which holds the driver. Dropping the
    // driver here ends the engine while its pointer to this object is still good. Journey's own
    // teardown goes first, while there is still a driver.
    void TearDown() override {
        Journey::TearDown();
        driver.reset();
    }

    // The rows alike on a screen of their own, in place of the gallery.
    Alike& Open_Alike() {
        // Open is needed for the running app and the interceptor; its gallery is closed again
        // below.
        Open();
        auto& alike = fake::Host<Alike>(*phone.world);
        alike.Build();
        auto& screens = phone.Get<Master_Canvas>();
        screens.Force_Close_All();
        screens.Canvas_Open_ViaMisc(screens.Add_Canvas("Canvas_Alike", alike));
        Wait(0.5);
        return alike;
    }

    Gallery* gallery = nullptr;

private:
    // Compares the file name alone, whatever the folder. Other addresses pass through unchanged,
    // so the app's own QML still loads from its usual place.
    QUrl intercept(const QUrl& url, DataType /*type*/) override {
        for (const char* name : {"Canvas_Gallery.qml", "Canvas_Alike.qml"}) {
            if (url.fileName() == QLatin1String(name)) {
                return QUrl::fromLocalFile(QStringLiteral(SETTEE_JOURNEYS "/") + name);
            }
        }
        return url;
    }
};

TEST_F(Toolkit_Journey, Fields_keep_to_their_limits_and_follow_the_rules) {
    Open();
    // The limit counts UTF-16 units, and what goes over it is cut at a whole character.
    for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
             {"Zoë 💛 😀😀", "Zoë 💛 😀"}, {"Zoë 💛 a👍🏽", "Zoë 💛 a"}, {"Zoë 💛 ane\u0301", "Zoë 💛 an"}}) {
        // The limit is 10. "Zoë 💛 " takes 7 units, so one 😀 makes 9 and a second would make 11.
        // The thumb alone would fit after the a, at 10, but with its skin tone it needs 12, so
        // both go. The accented e goes as a whole too, rather than lose its accent at unit 11.
        driver->Type(typed);
        EXPECT_EQ(gallery->name.Get_Text(), kept) << typed;
    }
    driver->Type("Zoë 💛 and more");
    // Exactly 10 units: 7 up to the second space and 3 for "and". The counter shows what is left,
    // hence the "0".
    EXPECT_EQ(gallery->name.Get_Text(), "Zoë 💛 and");
    EXPECT_THAT(driver->Texts(), Contains("0"));

    EXPECT_EQ(gallery->fader->Get_Opacity(), 0);
    // The four short lines take 19 units, so 219 are typed and 200 stay. The text is plain ASCII,
    // which lets size(), a count of bytes, stand for units. It also overflows the field, so the
    // scrollbar appears.
    driver->Type("One\nTwo\nThree\nFour\n" + std::string(200, 'x'), 1);
    EXPECT_EQ(gallery->message.Get_Text().size(), 200U);
    EXPECT_EQ(gallery->fader->Get_Opacity(), 1);
    // The emoji needs two units and one is left, so it is dropped whole and 199 remain.
    driver->Type(std::string(199, 'x') + "😀", 1);
    EXPECT_EQ(gallery->message.Get_Text(), std::string(199, 'x'));
    Look();

    // Typed texts fill a text's places as they stand, in one pass.
    for (const auto& [first, second] : std::vector<std::pair<std::string, std::string>>{{"$&", "{1}"}, {"{1}", "$'"}}) {
        // In JavaScript's replace, $& stands for the match and $' for what follows it, so these
        // would expand if passed as a replacement string. A typed {1} would be filled with the
        // second text if the places were filled one after the other.
        gallery->name.Set_Text(first);
        gallery->message.Set_Text(second);
        Wait(0.1);
        EXPECT_THAT(driver->Texts(), Contains("Between " + first + " and " + second));
    }

    gallery->name.Set_Text("");
    gallery->message.Set_Text("");
    Wait(0.1);
    EXPECT_THAT(driver->Texts(), testing::IsSupersetOf({"Name", "Message"}));
    EXPECT_EQ(gallery->fader->Get_Opacity(), 0);
}

TEST_F(Toolkit_Journey, Choices_reach_the_rules) {
    Use_Small_German_Phone();
    Open();
    driver->Choose(2);
    EXPECT_EQ(gallery->day.Get_Caption(), "Wednesday");
    // Moves the value away without a command, so the two "Day" entries come from the two choices
    // alone.
    gallery->day.Set_Value_Silently(1);
    driver->Choose(2);
    EXPECT_THAT(gallery->commands, ElementsAre("Day", "Day"));
    EXPECT_GT(gallery->day_aid->Get_Options_Width(), 150);

    for (const float value : {0.75f, 0.0f, 1.0f}) {
        // Starts from the middle, which is none of the three values, so the scale has to move each
        // time.
        gallery->scale.Set_Value(0.5f);
        driver->Scale(value);
        EXPECT_EQ(gallery->scale.Get_Value(), value);
    }
    Tap("Set_Active", "4");
    EXPECT_TRUE(gallery->boxes->Get_Is_Made_Response());

    gallery->commands.clear();
    gallery->loading->Set_Loading_Finished();
    driver->Tap("Like");
    Wait(0.3);
    Tap("Like");
    // Two taps leave one start and one finish, in that order.
    EXPECT_THAT(gallery->commands, ElementsAre("Like_Start", "Like_Finish"));

    std::string link;
    const auto listening = gallery->legal->onLinkSelection.Subscribe(
        [&](const auto& id, const auto& text, int index) { link = id + text + std::to_string(index); });
    Tap("Privacy");
    // The ID, the link's text with its tag as written, and the index counted from 0: the second
    // link is 1.
    EXPECT_EQ(link, "Privacy<b>privacy1");
}

TEST_F(Toolkit_Journey, A_carousel_snaps_sideways_and_lets_the_page_scroll) {
    Open();
    driver->Drag(300, 50, -150, 0);
    Wait(1);
    // The drag covers 150 but the carousel comes to rest at 168, on a tile and not where the
    // finger let go.
    EXPECT_EQ(gallery->carousel->Get_Scroll_View().Get_Offset(), 168);
    ASSERT_EQ(phone.analytics.Named("Section_Scroll").size(), 1U);

    driver->Drag(200, 70, 0, -60);
    Wait(1);
    EXPECT_GT(gallery->scroll.Get_Offset(), 0);
    // An upward drag moves the page and leaves the carousel on its tile.
    EXPECT_EQ(gallery->carousel->Get_Scroll_View().Get_Offset(), 168);
}

TEST_F(Toolkit_Journey, A_block_is_recorded_once_when_it_comes_into_sight) {
    Open();
    auto& properties = phone.analytics.user_properties;
    gallery->seen->Try_Capture_Objects();
    EXPECT_FALSE(properties.contains("U_Section_Saw_Ever_Score-Graph"));
    driver->Scroll(1);
    Look();
    // Erased so that a second recording would show: scrolling away and back must not write it
    // again.
    EXPECT_EQ(properties.erase("U_Section_Saw_Ever_Score-Graph"), 1U);
    driver->Scroll(0);
    driver->Scroll(1);
    EXPECT_FALSE(properties.contains("U_Section_Saw_Ever_Score-Graph"));
}

TEST_F(Toolkit_Journey, The_action_stays_above_the_keyboard_until_a_tap_beside_the_field) {
    phone.device.keyboard_height = 300;
    Open();
    const auto save_bottom = [this] {
        const auto targets = driver->Targets();
        // The result of find is used unchecked, so Save has to be among the targets whenever this
        // is called.
        const auto rect = std::ranges::find(targets, "Save", &drive::Target::command)->rect;
        return rect.y + rect.height;
    };
    const engine::Rect row = *gallery->Measure(gallery->carousel->Get_Scroll_View());
    // A drag over no distance is a tap. Its place is measured from the bottom of the carousel, to
    // land in the message field below and start editing.
    driver->Drag(200, row.y + row.height + 130, 0, 0);
    Wait(1.2);
    // The screen is 844 high and the keyboard 300, so its top edge is at 544 and Save must end
    // above that.
    EXPECT_LT(save_bottom(), 844 - 300);

    driver->Drag(200, 10, 0, 0);
    Wait(0.5);
    EXPECT_FALSE(gallery->message.Is_Editing());
    EXPECT_GT(save_bottom(), 800);
}

TEST_F(Toolkit_Journey, The_keyboard_reaches_every_control) {
    Open();
    const auto press = [this](Qt::Key key) {
        // sendEvent returns once the key has been handled, so the focus can be read on the next
        // line.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&driver->Get_Window(), &event);
    };
    for (int tabs = 0; tabs < 20 && gallery->commands.empty(); ++tabs) {
        press(Qt::Key_Tab);
        if (driver->Get_Window().activeFocusItem()->property("command") == "Save") {
            Look();
            press(Qt::Key_Return);
        }
    }
    // No other command may have been sent: Tab passes over the controls without setting one off.
    EXPECT_THAT(gallery->commands, ElementsAre("Save"));
}

// The focus comes back to the row that had it, built anew while a screen above was open, and not to the
// one beside it that sends and says the same.
TEST_F(Toolkit_Journey, The_focus_comes_back_to_the_row_built_anew_where_it_stood) {
    Alike& alike = Open_Alike();
    QQuickWindow& window = driver->Get_Window();
    // Collects the items afresh on each call, because Build replaces them during the test.
    const auto rows = [&] {
        std::vector<QQuickItem*> found;
        for (QQuickItem* target : drive::Targets_In(window.contentItem())) {
            if (target->property("command") == "Selected") {
                found.push_back(target);
            }
        }
        return found;
    };
    // The rows are the options of one question: one stop for Tab, and the arrows move among them.
    for (int tabs = 0; tabs < 6 && window.activeFocusItem() != rows().at(0); ++tabs) {
        Press(Qt::Key_Tab);
    }
    Press(Qt::Key_Down);
    ASSERT_EQ(window.activeFocusItem(), rows().at(1));
    phone.Get<Master_Language>().Open_Canvas();
    Wait(0.5);
    // The row that had the focus is destroyed here, under the open language screen, so the focus
    // can only come back by place, not by pointer.
    alike.Build();
    Press(Qt::Key_Escape);
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Alike");
    ASSERT_EQ(rows().size(), 2U);
    EXPECT_EQ(window.activeFocusItem(), rows()[1]);
    EXPECT_TRUE(rows()[1]->property("visualFocus").toBool());
}

TEST_F(Toolkit_Journey, Confetti_is_painted_and_leaves_no_trace) {
    Open();
    // Lets the gallery come to rest first, since the images are compared pixel by pixel and other
    // movement in the upper half would spoil the match.
    driver->Wait(5);
    const auto upper_half = [this] { return driver->Get_Window().grabWindow().copy(0, 0, 390, 422); };
    const QImage before = upper_half();
    gallery->behind->Generate_Shape(65);
    gallery->in_front->Generate_Shape(65);
    Wait(0.5);
    EXPECT_NE(upper_half(), before);
    Wait(3);
    // 3.5 seconds after the burst the picture must equal the first one again, with no shape left
    // over.
    EXPECT_EQ(upper_half(), before);
}

} // namespace
