/*
 * Checks the small widgets that the screens are built from, one or two tests to a widget. The
 * fixture starts the whole app, because widgets take their texts, labels, scores and settings from
 * it, and Host then places a widget in the running world. Form supplies the input field, dropdown
 * or list for the widgets that work on such an element. The tests act through direct calls or
 * through Receive, which stands for what the player's side sends, and let time pass with
 * phone.Wait.
 */
#include "frame/screens/master_color.h"
#include "frame/texts/master_loc.h"
#include "frame/toolkit/specific_dropdown.h"
#include "frame/toolkit/specific_feedback_highlevel.h"
#include "frame/toolkit/specific_gradient_step_description.h"
#include "frame/toolkit/specific_graph_ui.h"
#include "frame/toolkit/specific_icon_feedback_highlevel_click.h"
#include "frame/toolkit/specific_icon_loading.h"
#include "frame/toolkit/specific_inputfield_character_counter_misc.h"
#include "frame/toolkit/specific_inputfield_raise.h"
#include "frame/toolkit/specific_inputfield_visual.h"
#include "frame/toolkit/specific_label.h"
#include "frame/toolkit/specific_scale_box.h"
#include "frame/toolkit/specific_scrollrect_snap_misc.h"
#include "frame/toolkit/specific_ui_shape_generator.h"
#include "records/info_gradient_step_description.h"
#include "stores/database_ab_setup.h"
#include "stores/database_label.h"
#include "stores/database_threshold.h"
#include "stores/profile/database_profile.h"
#include "support/fake_phone.h"
#include "support/widget_host.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace settee;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The elements that a widget serves.
struct Form final : engine::Component {
    // The limit goes to the field. The swipe test also uses it to number its items.
    explicit Form(engine::World& world, int limit = 0) : Component(world), field(this, "field", limit) {}

    engine::Input field;
    engine::Dropdown dropdown{this, "dropdown"};
    engine::Holder items{this, "items"};
};

class Toolkit : public testing::Test {
protected:
    Toolkit() { phone.Start(); }

    // The widget joins the running world, so phone.Wait moves it on with everything else.
    template <class T, class... Args> T& Host(Args&&... args) {
        return fake::Host<T>(*phone.world, std::forward<Args>(args)...);
    }

    fake::Phone phone;
};

TEST_F(Toolkit, A_chip_counts_whole_days_and_follows_the_language) {
    auto& texts = phone.Get<Master_Loc>();
    auto& chip = Host<Specific_Label>();
    chip.Enable_Initiate(phone.Get<Database_Label>().Get_Info_ViaName("Section_Label_RefreshRate"), true);
    const auto shown_for = [&chip](float days) {
        chip.Update_Visual_Description(days * 86400);
        return chip.Get_Description().Get_Text();
    };
    // Time that has already run out still shows one day, in the singular text.
    EXPECT_EQ(shown_for(-3), texts.Format("Section_Label_RefreshRate_Day", {"1"}));
    // A day that has begun counts in full, so 2.01 days show 3, while exactly 2 stay 2.
    EXPECT_EQ(shown_for(2.01f), texts.Format("Section_Label_RefreshRate_Days", {"3"}));
    EXPECT_EQ(shown_for(2), texts.Format("Section_Label_RefreshRate_Days", {"2"}));

    texts.Try_Set_Language("Polish");
    // The switch redraws the chip with its plain text. The number of days returns with the next
    // update.
    EXPECT_EQ(chip.Get_Description().Get_Text(), texts.Get_Value("Section_Label_RefreshRate"));
    EXPECT_EQ(shown_for(2), texts.Format("Section_Label_RefreshRate_Days", {"2"}));
}

TEST_F(Toolkit, A_chip_is_dark_where_its_flag_matches_and_is_set_up_once) {
    const auto label = Make<Info_Label>({.int_ID = 9, .bln_Is_Enabled = true, .bln_Description_DarkMode = true});
    for (const bool dark : {true, false}) {
        auto& chip = Host<Specific_Label>();
        chip.Enable_Initiate(label, dark);
        EXPECT_TRUE(chip.Is_Active());
        // The flag on the label is true throughout, so the chip is dark when the caller's value is
        // true as well and light when it differs.
        EXPECT_EQ(chip.Get_Description().Get_Color(), dark ? Master_Color::Color_Dark_ : Master_Color::Color_Light_);
    }
    auto& chip = Host<Specific_Label>();
    // This label is not enabled and leaves the chip hidden. The second call brings a good label
    // but changes nothing, since the first has used up the set-up.
    chip.Enable_Initiate(Make<Info_Label>({.int_ID = 9}), true);
    chip.Enable_Initiate(label, true);
    EXPECT_FALSE(chip.Is_Active());
}

TEST_F(Toolkit, A_rating_icon_reports_each_moment_once_and_ignores_a_tap_that_its_owner_would_drop) {
    std::vector<std::string> heard;
    const auto hear = [&heard](std::string_view command) { heard.emplace_back(command); };
    bool is_blocked = true;
    // The block is asked for through a function, so the icon sees the value at the time of the tap
    // and not the one from its creation.
    auto& icon = Host<Specific_Icon_Feedback_Highlevel_Click>("Like", hear, [&] { return is_blocked; });
    icon.Try_Canvas_Click("Like");
    is_blocked = false;
    // The blocked tap is dropped, not kept for later: nothing is heard once the block has gone.
    phone.Wait(1);
    EXPECT_THAT(heard, IsEmpty());

    icon.Try_Canvas_Click("Like");
    phone.Wait(0.45);
    // At 0.45 seconds the first run is still under way, so this tap is ignored.
    icon.Try_Canvas_Click("Like");
    EXPECT_THAT(heard, ElementsAre("Like_Start"));
    phone.Wait(1);
    icon.Try_Canvas_Click("Like");
    EXPECT_THAT(heard, ElementsAre("Like_Start", "Like_Finish", "Like_Start"));

    heard.clear();
    // Hiding cuts off the run begun by the last tap, so its "Like_Finish" does not arrive, and the
    // hidden icon takes no new tap. The plain widget has no such run and reports its bare command.
    icon.Set_Animation_Hidden();
    icon.Try_Canvas_Click("Like");
    Host<Specific_Feedback_Highlevel>("Plain", hear).Try_Canvas_Click("Plain");
    phone.Wait(1);
    EXPECT_THAT(heard, ElementsAre("Plain"));
}

TEST_F(Toolkit, A_shape_fades_for_a_second_from_its_distance_or_its_age) {
    const Shape_Ranges moving{.sprites = {Shape_Sprite::Dot},
                              .spawn_area = engine::Rect{},
                              .direction_x = {1, 1},
                              .direction_y = {-1, -1},
                              .speed = {50, 50},
                              .spin = {90, 90},
                              .fade_distance = {100, 100},
                              .fade_duration = {3, 3}};
    // Without speed this shape cannot reach the fade distance, so its age of 3 seconds has to
    // start the fade.
    Shape_Ranges resting = moving;
    resting.speed = {};
    auto& far = Host<Specific_UI_Shape_Generator>(moving);
    auto& old = Host<Specific_UI_Shape_Generator>(resting);
    far.Generate_Shape(2);
    old.Generate_Shape(1);

    phone.Wait(1.5);
    ASSERT_THAT(far.Get_Shapes(), SizeIs(2));
    const Specific_UI_Shape shape = far.Get_Shapes()[0];
    // 50 a second for 1.5 seconds is 75 along each axis, and 90 degrees a second give 135. After
    // one second the two moves added up to 100, the fade distance, so the fade is now half done.
    EXPECT_NEAR(shape.moved_y, -75, 0.1);
    EXPECT_NEAR(shape.angle, 135, 0.1);
    EXPECT_NEAR(shape.Get_Alpha(), 0.5, 0.03);
    // The fade is kept apart from the colour, whose own alpha stays 1.
    EXPECT_EQ(shape.color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(shape.scale, 1);

    // 3.9 seconds have passed. The moving shapes are long gone, while the resting one is near the
    // end of its fade, which runs from 3 to 4 seconds.
    phone.Wait(2.4);
    EXPECT_THAT(far.Get_Shapes(), IsEmpty());
    EXPECT_THAT(old.Get_Shapes(), SizeIs(1));
    phone.Wait(0.2);
    EXPECT_THAT(old.Get_Shapes(), IsEmpty());
}

TEST_F(Toolkit, Only_sound_ranges_make_confetti) {
    const auto made_by = [this](const Shape_Ranges& ranges) {
        auto& generator = Host<Specific_UI_Shape_Generator>(ranges);
        generator.Generate_Shape(5);
        return generator.Get_Shapes().size();
    };
    for (const auto style : {Shape_Ranges::Burst, Shape_Ranges::Shower, Shape_Ranges::Fountain, Shape_Ranges::Drift}) {
        EXPECT_EQ(made_by(style()), 5U);
    }
    std::vector spoilt(4, Shape_Ranges::Burst());
    // One flaw for each copy: a range whose lower end is above its upper end, a negative speed, no
    // area to start from and no sprite to draw. A single flaw is enough to make no shapes at all.
    spoilt[0].direction_x = {1, -1};
    spoilt[1].speed = {-1, 5};
    spoilt[2].spawn_area.reset();
    spoilt[3].sprites.clear();
    for (const Shape_Ranges& ranges : spoilt) {
        EXPECT_EQ(made_by(ranges), 0U);
    }
}

TEST_F(Toolkit, An_answer_selects_the_nearest_box_and_a_stray_one_the_middle) {
    int choices = 0;
    auto& scale = Host<Specific_Scale_Box>([&choices] { ++choices; });
    // Five boxes stand for 0, 0.25, 0.5, 0.75 and 1. 0.3 is nearest to 0.25, and 0.375 lies
    // halfway and goes to the lower box. A value below 0 takes the first box. One above 1, or NaN,
    // takes the middle, which fits half the count with ties rounded to even: 2 for five boxes, 2
    // for three and 4 for seven.
    const std::tuple<int, float, int> cases[] = {{5, 0.75f, 3}, {5, 0.3f, 1}, {5, 0.375f, 1}, {5, 0.4f, 2},
                                                 {4, 0.5f, 1},  {5, -1, 0},   {5, 1.2f, 2},   {3, 2, 2},
                                                 {7, NAN, 4},   {1, 1, 0}};
    for (const auto& [count, value, index] : cases) {
        scale.Enable_Initiate(count);
        // Setting up again has to forget the answer of the case before.
        EXPECT_FALSE(scale.Get_Is_Made_Response());
        scale.Set_Responder_Value(value);
        const auto boxes = scale.Get_Boxes();
        EXPECT_EQ(std::ranges::find_if(boxes, &Specific_Scale_Box_Individual::Get_Is_Chosen) - boxes.begin(), index)
            << value << " among " << count;
    }
    // An answer set by code is reported like a choice, once for each case.
    EXPECT_EQ(choices, std::ssize(cases));

    scale.Enable_Initiate(5);
    // A count of zero is ignored and the five boxes stay, which is why box 3 can still be tapped
    // below.
    scale.Enable_Initiate(0);
    scale.Get_Boxes().at(0)->Try_Canvas_Click("Set_Active");
    scale.Get_Boxes().at(3)->Try_Canvas_Click("Set_Active");
    EXPECT_EQ(std::ranges::count_if(scale.Get_Boxes(), &Specific_Scale_Box_Individual::Get_Is_Chosen), 1);
    // Box 3 of five stands for 3 / 4, and the tap on it has released box 0.
    EXPECT_EQ(scale.Get_Responder_Value(), 0.75f);
    scale.Reset_Specific_Scale_Box_Active();
    // With no answer the value reads as the middle of the scale.
    EXPECT_EQ(scale.Get_Responder_Value(), 0.5f);
}

TEST_F(Toolkit, The_graph_spaces_the_newest_results_evenly_and_marks_the_last) {
    int score = 1;
    // The graph asks for its score through this function, so changing the variable later switches
    // the graph to another score.
    auto& graph = Host<Specific_Graph_UI>([&score] { return score; });
    graph.Enable_Initiate();
    EXPECT_FALSE(graph.Get_Indicator().Is_Active());

    for (const float result : {1.0f, 2.0f, 0.0f, 40.0f, 50.0f, 60.0f, 100.0f, 72.5f}) {
        phone.Get<Database_Profile>().Try_Save_Score(
            Make<Info_Score_Save>({.int_Score_ID = 1, .str_Date_Completed = "2025-03-01", .flt_Result = result}));
    }
    graph.Try_Generate_Overview();
    const auto dots = graph.Get_Dots().Get_Items<Specific_Graph_UI_Dot>();
    // Of eight results the newest six are drawn, from 0 to 72.5. They share one date, so the order
    // of saving decides which are newest.
    ASSERT_THAT(dots, SizeIs(6));
    // Six dots divide the width into seven equal parts, which leaves a gap at both ends. The
    // height is the result out of 100.
    EXPECT_FLOAT_EQ(dots[0]->Get_Location().x, 1.0f / 7);
    EXPECT_EQ(dots[0]->Get_Location().y, 0);
    EXPECT_EQ(dots[4]->Get_Location().y, 1);
    EXPECT_FLOAT_EQ(graph.Get_Indicator().Get_Location().x, 6.0f / 7);
    EXPECT_EQ(graph.Get_Indicator()._tmp_Result.Get_Text(), "72.5");

    // The fraction is cut off, so 3.7 allows three dots.
    phone.Get<Database_Threshold>().Get_Info_ViaName("Threshold_Score_Graph_Dots_Count")->flt_Value = 3.7f;
    phone.Get<Database_AB_Setup>().Get_Info_ViaName("AB_Score_Version")->bln_Value = true;
    // A second set-up takes in the new count and the other version, which hides the result and the
    // text on the fifth bar.
    graph.Enable_Initiate();
    EXPECT_EQ(graph.Get_Dots().Get_Count(), 3);
    EXPECT_FALSE(graph.Get_Indicator()._tmp_Result.Is_Active());
    EXPECT_FALSE(graph.Get_Bars().Get_Items<Specific_Graph_UI_Horizontal_Bar>().at(4)->_tmp_Description.Is_Active());

    // The results were saved under score 1, so this one has none, and the dots drawn before have
    // to go.
    score = 0;
    graph.Try_Generate_Overview();
    EXPECT_EQ(graph.Get_Dots().Get_Count(), 0);
}

TEST_F(Toolkit, The_counter_appears_near_the_limit_and_never_without_one) {
    // The counter shows what is left: it appears with 10 left of 100, but with 5 left of 20, where
    // 6 are not yet few enough. A limit of 0 means none.
    const std::tuple<int, std::size_t, std::string> cases[] = {
        {100, 89, ""}, {100, 90, "10"}, {20, 14, ""}, {20, 15, "5"}, {0, 12, ""}};
    for (const auto& [limit, typed, shown] : cases) {
        auto& form = Host<Form>(limit);
        const auto& counter = Host<Specific_Inputfield_Character_Counter_Misc>(form.field).Get_Counter();
        form.field.Set_Text(std::string(typed, 'a'));
        EXPECT_EQ(counter.Is_Active() ? counter.Get_Text() : "", shown) << typed << " of " << limit;
    }
}

TEST_F(Toolkit, An_upper_case_field_turns_any_letter_into_a_capital) {
    auto& form = Host<Form>();
    Host<Specific_Inputfield_Visual>(form.field);
    // These Polish letters take more than one byte each in UTF-8, so changing the text byte by
    // byte would miss them. The digit and the space pass through.
    form.field.Receive("text", std::string("żółw 7"));
    EXPECT_EQ(form.field.Get_Text(), "ŻÓŁW 7");
}

TEST_F(Toolkit, The_lift_waits_for_the_keyboard_and_repeats_while_the_field_is_edited) {
    auto& form = Host<Form>();
    auto& lifter = Host<Specific_Inputfield_Raise>(form.field);
    form.field.Receive("editing", true);
    phone.Wait(0.7);
    // The field is being edited, but without a keyboard height there is nothing to lift above.
    EXPECT_EQ(lifter.Get_Lift(), 0);
    phone.device.keyboard_height = 900;
    phone.Wait(0.2);
    // The field ends 50 above the keyboard's 900.
    EXPECT_EQ(lifter.Get_Lift(), 950);

    lifter.Try_Adjusting_UI_Elements_IsRaised(false);
    phone.Wait(1);
    EXPECT_EQ(lifter.Get_Lift(), 0);
    // Such a small height is not taken for a keyboard: the lift returns to 950 and not to 60.
    phone.device.keyboard_height = 10;
    lifter.Set_Enable_Inputfield(true);
    phone.Wait(1);
    EXPECT_EQ(lifter.Get_Lift(), 950);

    form.field.Receive("editing", false);
    phone.Wait(1);
    EXPECT_EQ(lifter.Get_Lift(), 0);
}

TEST_F(Toolkit, A_narrow_dropdown_gets_a_wide_list) {
    auto& aid = Host<Specific_Dropdown>(Host<Form>().dropdown);
    aid.Receive("width", 150.0f);
    // A field of 200 gets a list 40 wider than itself, but one of 150 gets 340, more than the
    // wider field does.
    EXPECT_EQ(aid.Get_Options_Width(), 340);
    aid.Receive("width", 200.0f);
    EXPECT_EQ(aid.Get_Options_Width(), 240);
}

TEST_F(Toolkit, A_swipe_ends_on_a_whole_item_and_only_a_real_move_is_recorded) {
    auto& items = Host<Form>().items;
    for (int i = 0; i < 5; ++i) {
        items.Emplace<Form>(i);
    }
    auto& snap = Host<Specific_ScrollRect_Snap_Misc>(items, [](engine::Component& item) {
        // The limit given to the form serves as the item's number, so a recorded event tells which
        // item was in focus.
        return Specific_ScrollRect_Snap_Misc::Focus{"Row", std::to_string(static_cast<Form&>(item).field.Get_Limit())};
    });
    snap.Receive("step", 320.0f);
    auto& scroll = snap.Get_Scroll_View();

    constexpr float range = 1030;
    // From, to, where it comes to rest, and what is recorded. Items are 320 apart. A move of 120
    // is enough to go on to the next item, although the old one is still nearer, while 60 springs
    // back and is not recorded. 700 is nearest to item 2 at 640. An offset below 0 is left as it
    // is.
    const std::tuple<float, float, float, std::string> cases[] = {
        {0, 120, 320, "1 Right"},
        {320, 380, 320, ""},
        {640, 500, 320, "1 Left"},
        {0, 700, 640, "2 Right"},
        {0, -30, -30, ""},
        // The last items share the view, so its end is a resting place too.
        {960, range, range, ""}};
    for (const auto& [from, to, rest, event] : cases) {
        phone.analytics.events.clear();
        // The drag begins at the first offset and is let go at the second, and the snap starts
        // from there.
        for (const auto& [offset, dragging] : {std::pair(from, true), {to, false}}) {
            scroll.Receive("scroll", std::vector<float>{offset, range, 0});
            scroll.Receive("dragging", dragging);
        }
        phone.Wait(0.5);
        EXPECT_EQ(scroll.Get_Offset(), rest) << from << " to " << to;
        std::string recorded;
        for (const auto& [name, token, properties] : phone.analytics.Named("Section_Scroll")) {
            recorded += std::get<std::string>(properties.at("Activity_In_Focus_Name")) + " " +
                        std::get<std::string>(properties.at("Scroll_Direction"));
        }
        EXPECT_EQ(recorded, event) << from << " to " << to;
    }
}

TEST_F(Toolkit, A_step_label_shows_a_text_or_a_picture_and_hides_for_anything_else) {
    auto& label = Host<Specific_Gradient_Step_Description>();
    // The type is read without regard to case or outer spaces, so "Loc" and " IMAGE " are known.
    // An empty text and an unknown type both hide the label. One label serves all the cases, so
    // each set-up has to undo the one before.
    const std::array<std::string, 3> cases[] = {
        {"loc", "Common_Close", "Close"}, {"Loc", "", ""}, {" IMAGE ", "Face_1", "faces/1"}, {"Video", "Face_1", ""}};
    for (const auto& [type, value, shown] : cases) {
        label.Enable_Initiate(Make<Info_Gradient_Step_Description>({.str_Type = type, .str_Value = value}));
        const auto& content =
            label.Get_Text().Is_Active() ? label.Get_Text().Get_Text() : label.Get_Image().Get_Sprite();
        EXPECT_EQ(label.Get_Is_Visible() ? content : "", shown) << type;
    }
}

TEST_F(Toolkit, The_loading_ring_is_never_empty_and_reports_when_it_has_closed) {
    int finishes = 0;
    auto& ring = Host<Specific_Icon_Loading>([&finishes] { ++finishes; });
    ring.Start_Loading();
    // A ring at zero would not be seen, so it starts at a tenth.
    EXPECT_EQ(ring.Get_Percent(), 0.1f);
    ring.Update_Percent(1.5f);
    // Values above 1 are held at a full ring.
    EXPECT_EQ(ring.Get_Percent(), 1);
    ring.Set_Loading_Finished();
    // The ring first runs to its end, and the report follows after that, once.
    EXPECT_EQ(finishes, 0);
    phone.Wait(2);
    EXPECT_EQ(finishes, 1);
}

} // namespace
