/*
 * Runs a Progression_Bar against the fake phone's clock and counts its finish callbacks. The scene
 * adds one Screen, which owns the bar and the counter that the callback raises; the tests set
 * targets with Move_To, let time pass with Wait, then read the fill and the count.
 */
#include "play/progression_bar.h"
#include "support/fake_phone.h"

#include <gtest/gtest.h>

namespace {

struct Screen final : engine::Component {
    using Component::Component;

    int finishes = 0;
    settee::Progression_Bar bar{this, "bar", [this] { ++finishes; }};
};

class Progression_Bar_Test : public testing::Test {
protected:
    Progression_Bar_Test() {
        auto& world = phone.New_World();
        world.Define_Scene("Play", [](engine::World& scene) { scene.Add<Screen>(); });
        world.Launch("Play");
        screen = &phone.Get<Screen>();
    }

    fake::Phone phone;
    Screen* screen;
};

TEST_F(Progression_Bar_Test, A_new_target_keeps_the_running_second_and_finishes_once) {
    screen->bar.Move_To(1, 2);
    phone.Wait(0.5);
    EXPECT_NEAR(screen->bar.Get_Fill(), 0.25, 0.01);
    // A changed target does not restart the clock: 0.5 + 0.45 = 0.95 s is still short of the
    // second, and the next 0.1 s passes it.
    screen->bar.Move_To(2, 2);
    phone.Wait(0.45);
    EXPECT_EQ(screen->finishes, 0);
    phone.Wait(0.1);
    EXPECT_EQ(screen->bar.Get_Fill(), 1);
    EXPECT_EQ(screen->finishes, 1);

    screen->bar.Move_To(2, 2);
    phone.Wait(2);
    EXPECT_EQ(screen->finishes, 1);
}

TEST_F(Progression_Bar_Test, A_step_taken_back_at_once_leaves_the_bar_where_it_was) {
    screen->bar.Move_To(1, 4);
    screen->bar.Move_To(0, 4);
    phone.Wait(2);
    EXPECT_EQ(screen->bar.Get_Fill(), 0);
}

TEST_F(Progression_Bar_Test, Neither_a_reset_bar_nor_one_without_cards_finishes) {
    screen->bar.Move_To(1, 1);
    phone.Wait(0.9);
    screen->bar.Reset();
    phone.Wait(2);
    // A total of 0 has no fraction to aim for, so the fill must stay 0 and must not count as
    // complete.
    screen->bar.Move_To(0, 0);
    phone.Wait(2);
    EXPECT_EQ(screen->finishes, 0);
    EXPECT_EQ(screen->bar.Get_Fill(), 0);
}

} // namespace
