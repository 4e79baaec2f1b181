/*
 * Checks the stack of screens kept by Master_Canvas, the short input block, the fit to the safe
 * area and the reading of colour texts. The fixture builds a scene of its own with four plain
 * screens, A to D, so nothing from the real app gets in the way. The screens are added as the
 * scene launches, and the manager is initiated after that.
 */
#include "frame/screens/canvas_generic_misc.h"
#include "frame/screens/master_canvas.h"
#include "frame/screens/master_color.h"
#include "support/fake_phone.h"

#include <gmock/gmock.h>

namespace {

using namespace settee;
using testing::ElementsAre;

class Screens : public testing::Test {
protected:
    Screens() {
        phone.New_World().Define_Scene("only", [](engine::World& world) {
            auto& manager = world.Add<Master_Canvas>();
            auto& controller = world.Add<Master_Color>();
            for (const char* name : {"A", "B", "C", "D"}) {
                manager.Add_Canvas(name, controller);
            }
        });
        phone.world->Launch("only");
        Manager().Enable_Initiate();
    }

    [[nodiscard]] Master_Canvas& Manager() const { return phone.Get<Master_Canvas>(); }
    // The name has to be one of the four, as the pointer is dereferenced unchecked.
    [[nodiscard]] Canvas_Generic_Misc& Canvas(const char* name) const { return *Manager().Get_Canvas_ViaName(name); }

    fake::Phone phone;
};

TEST_F(Screens, The_newest_screen_is_drawn_on_top_even_when_its_order_ties) {
    // Opening A again does not move it, and the unknown name is passed over.
    for (const char* name : {"A", "B", "C", "A", "Unknown"}) {
        Manager().Canvas_Open_ViaName(name);
    }
    Manager().Canvas_Close_ViaName("B");
    // A, B and C took the orders 1 to 3. With B closed two screens are left, so D gets 3 as well,
    // and the layer has to settle which of the two is on top.
    Manager().Canvas_Open_ViaName("D");

    EXPECT_THAT(phone.Screens(), ElementsAre("A", "C", "D"));
    EXPECT_EQ(Canvas("C").Get_Drawing_Order(), 3);
    EXPECT_EQ(Canvas("D").Get_Drawing_Order(), 3);
    EXPECT_GT(Canvas("D").Get_Layer(), Canvas("C").Get_Layer());

    Manager().Force_Close_All();
    EXPECT_EQ(phone.Top_Screen(), "NA");
    EXPECT_FALSE(Canvas("A").Get_Is_Shown());
}

TEST_F(Screens, Only_a_controller_starts_the_input_block_and_a_second_start_restarts_it) {
    Manager().Canvas_Open_ViaName("A");
    EXPECT_FALSE(Manager().Get_Is_Blocked());
    Manager().Reset_Blocker();
    phone.Wait(0.3);
    Manager().Reset_Blocker();
    // By now 0.65 seconds have passed since the first start but 0.35 since the second. The block
    // still holds, so the second start began the time anew.
    phone.Wait(0.35);
    EXPECT_TRUE(Manager().Get_Is_Blocked());
    phone.Wait(0.1);
    EXPECT_FALSE(Manager().Get_Is_Blocked());
}

TEST_F(Screens, An_open_screen_follows_the_safe_area) {
    Manager().Canvas_Open_ViaName("A");
    phone.device.screen = {0, 0, 1080, 2400};
    // The anchors are shares of the screen: 96 / 2400 is 0.04, and (96 + 2208) / 2400 is 0.96.
    phone.device.safe_area = {{0, 96, 1080, 2208}};
    phone.Frame();
    EXPECT_THAT(Canvas("A").Get_SafeArea().Get_Anchors(), ElementsAre(0, 0.04f, 1, 0.96f));
}

TEST_F(Screens, Colour_texts_have_their_alpha_last_and_anything_else_is_the_error_colour) {
    const auto& palette = phone.Get<Master_Color>();
    EXPECT_EQ(palette.Get_Color_ViaHex("#2F323A"), (engine::Color{47 / 255.0f, 50 / 255.0f, 58 / 255.0f, 1}));
    EXPECT_EQ(palette.Get_Color_ViaHex("#ff000033"), (engine::Color{1, 0, 0, 0.2f}));
    // In the short form each digit counts twice, so F003 is read as FF000033, and hex 33 is 51 /
    // 255, or 0.2.
    EXPECT_EQ(palette.Get_Color_ViaHex("#F003"), (engine::Color{1, 0, 0, 0.2f}));
    EXPECT_EQ(palette.Get_Color_ViaHex("Red"), (engine::Color{1, 0, 0, 1}));
    // "#-1-1-1" has the right length, and a number parser might take its signs, so every character
    // has to be a hex digit.
    for (const char* bad : {"", "#", "#12", "#12345", "#GGG", "#-1-1-1", "2F323A", "sofa"}) {
        EXPECT_EQ(palette.Get_Color_ViaHex(bad), Master_Color::Color_Default_Error_) << bad;
    }
}

} // namespace
