/*
 * Tests an animator, a scale and a dropdown on a bare panel, launched as the only component of a
 * one-scene world. Time passes only through the fake phone, and view reports are handed in
 * directly.
 */
#include "engine/inputs.h"
#include "support/fake_phone.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Panel : Component {
    using Component::Component;

    int ends = 0;
    // "Clicked" lasts 0.49 seconds, then calls the function and goes back to "Idle".
    Animator animator{this, "animator", {{.name = "Idle"}, {"Clicked", 0.49f, "Idle", [this] { ++ends; }}}};
    Scale scale{this, "scale"};
    Dropdown dropdown{this, "dropdown"};
};

class Elements : public testing::Test {
protected:
    static Panel& Launch(World& world) {
        world.Define_Scene("only", [](World& w) { w.Add<Panel>(); });
        world.Launch("only");
        return *world.Find<Panel>();
    }

    fake::Phone phone;
    // Must stay below phone: members are initialised in the order of declaration, and the world
    // comes from the phone.
    Panel& panel = Launch(phone.New_World());
};

TEST_F(Elements, An_animation_ends_once_on_the_frame_clock_and_a_replay_starts_it_over) {
    panel.animator.Play("Clicked");
    phone.Wait(0.4);
    panel.animator.Play("Clicked");
    phone.Wait(0.4);
    // 0.8 seconds have passed in all, but only 0.4 since the replay.
    EXPECT_EQ(panel.ends, 0);
    phone.Wait(2);
    EXPECT_EQ(panel.ends, 1);
    EXPECT_TRUE(panel.animator.Is_In("Idle"));
}

TEST_F(Elements, A_scale_holds_exact_fractions_whatever_the_view_reports) {
    panel.scale.Set_Positions(11);
    // Eleven positions are the tenths from 0 to 1. A report of 0.6999 snaps to position 7, held as
    // 7 / 10 so that an exact comparison works. Reports outside the range go to the nearer end,
    // and NAN to 0.
    for (const auto& [reported, held] : {std::pair{0.6999f, 7.0f / 10.0f}, {-3.0f, 0.0f}, {9.0f, 1.0f}, {NAN, 0.0f}}) {
        panel.scale.Receive("value", reported);
        EXPECT_EQ(panel.scale.Get_Value(), held);
    }
}

TEST_F(Elements, A_dropdown_never_points_past_its_options) {
    panel.dropdown.Set_Options({"a", "b", "c"});
    // Past the end means the last option, and the same holds when a shorter list arrives.
    panel.dropdown.Set_Value(7);
    EXPECT_EQ(panel.dropdown.Get_Caption(), "c");
    panel.dropdown.Set_Options({"a"});
    EXPECT_EQ(panel.dropdown.Get_Caption(), "a");
    panel.dropdown.Set_Options({});
    EXPECT_EQ(panel.dropdown.Get_Caption(), "");
}

} // namespace
