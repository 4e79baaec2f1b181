/*
 * Tests the life of components in a world: scene changes, coroutine steps, destruction, restarts,
 * event dispatch and work put off until the first frame is drawn. Components write short notes to
 * a shared trace, so most checks are about what ran and in which order. The world is driven frame
 * by frame through the fake phone or by direct ticks, and callbacks set on a probe let a test
 * destroy or restart things in the middle of an update.
 */
#include "engine/holder.h"
#include "support/fake_phone.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Makes the protected tools of a component available to a test.
struct Probe : Component {
    using Component::Component;
    using Component::Guarded;
    using Component::Listen;
    using Component::Start_Step;

    void Update(float /*frame_time*/) override {
        ++updates;
        if (on_update) {
            on_update();
        }
    }

    Holder items{this, "items"};
    std::function<void()> on_update;
    int updates = 0;
};

struct Keeper : Probe {
    using Probe::Probe;
    // Follows the scene: after a change it leads to the new scene's Probe, although the Keeper
    // itself stays the same.
    Ref<Probe> probe{this};
};

class World_Test : public testing::Test {
protected:
    World_Test() {
        world.Define_Scene("first", [](World& w) {
            w.Add_Persistent<Keeper>();
            w.Add<Probe>();
        });
        // The 100 marks this scene's Probe, so a test can tell it from the one in the first scene.
        world.Define_Scene("second", [](World& w) { w.Add<Probe>().updates = 100; });
        world.Define_Template<Probe>("template_Probe");
        world.Launch("first");
    }

    // Returns null when the owner has been destroyed. The caller's pointer keeps an item readable
    // after its destruction.
    std::shared_ptr<Probe> New_Item(Probe& owner) {
        return owner.items.Instantiate<Probe>(world.Find_Template("template_Probe"));
    }

    fake::Phone phone;
    World& world = phone.New_World();
    Trace trace;
};

// The wait and the note are taken by value, because the coroutine goes on after the caller's
// temporaries are gone. The trace is only pointed to and must outlive the step.
Step Note_After(Wait wait, Trace* trace, std::string note) {
    co_await wait;
    trace->push_back(note);
}

TEST_F(World_Test, A_held_scene_takes_over_only_when_allowed_and_persistent_components_follow_it) {
    auto& keeper = phone.Get<Keeper>();
    EXPECT_EQ(keeper.probe->updates, 0);
    const auto load = world.Load_Scene_Held("second");
    phone.Wait(1);
    // However long it waits, a held scene does not take over by itself.
    EXPECT_EQ(world.Get_Scene_Name(), "first");

    load->allow_activation = true;
    phone.Frame();
    EXPECT_TRUE(load->is_done);
    EXPECT_EQ(&phone.Get<Keeper>(), &keeper);
    // Exactly 100, not 101: the new Probe is not updated in the frame that brings it in.
    EXPECT_EQ(keeper.probe->updates, 100);
}

TEST_F(World_Test, Steps_resume_in_start_order_and_the_frame_end_comes_last) {
    auto& probe = phone.Get<Probe>();
    bool go = false;
    // Started first and yet noted last, since it waits for the end of the frame.
    probe.Start_Step(Note_After(End_Of_Frame(), &trace, "end"));
    probe.Start_Step(Note_After(Delay(0.49f), &trace, "delay"));
    probe.Start_Step(Note_After(Until([&] { return go; }), &trace, "first"));
    probe.Start_Step(Note_After(Until([&] { return go; }), &trace, "second"));
    // Set only after both steps have started, so both become ready in the same frame and only
    // their start order can decide between them.
    go = true;
    phone.Wait(0.45);
    EXPECT_THAT(trace, ElementsAre("first", "second", "end"));
    // Brings the total to 0.5 seconds, just past the delay of 0.49.
    phone.Wait(0.05);
    EXPECT_EQ(trace.back(), "delay");
}

TEST_F(World_Test, A_destroyed_item_stops_at_once_but_stays_readable) {
    auto& owner = phone.Get<Probe>();
    Event<int> event;
    const auto item = New_Item(owner);
    const auto inner = New_Item(*item);
    item->Listen(event, [&] { trace.emplace_back("event"); });
    item->Start_Step(Note_After(Next_Frame(), &trace, "step"));
    const auto callback = item->Guarded([&] { trace.emplace_back("callback"); });
    // The item destroys itself inside its own first update, so everything prepared above is still
    // pending at that moment.
    item->on_update = [&] { item->Destroy(); };

    phone.Wait(1);
    event.Raise(1);
    callback();
    EXPECT_THAT(trace, ElementsAre());
    EXPECT_EQ(item->updates, 1);
    // The inner item goes with its owner, before its turn in that same frame.
    EXPECT_EQ(inner->updates, 0);
    EXPECT_EQ(owner.items.Get_Count(), 0);
    EXPECT_EQ(New_Item(*item), nullptr);
}

TEST_F(World_Test, Nothing_inside_an_inactive_component_is_updated) {
    const auto item = New_Item(phone.Get<Probe>());
    const auto inner = New_Item(*item);
    item->Set_Active(false);
    phone.Frame();
    item->Set_Active(true);
    phone.Frame();
    // Of the two frames only the second counts, although the inner item itself was never switched
    // off.
    EXPECT_EQ(inner->updates, 1);
}

TEST_F(World_Test, A_restart_frees_everything_and_runs_nothing_more_of_the_old_start) {
    const std::weak_ptr old_keeper = phone.Get<Keeper>().shared_from_this();
    // Only a weak pointer is kept, so that the test does not itself hold the item alive.
    const std::weak_ptr old_item = New_Item(phone.Get<Probe>());
    // The Keeper is updated before the scene's Probe, so the restart comes while that Probe's
    // update is still due. It must not run any more.
    phone.Get<Keeper>().on_update = [&] { world.Restart(); };
    phone.Get<Keeper>().Start_Step(Note_After(Next_Frame(), &trace, "step"));
    phone.Get<Probe>().on_update = [&] { trace.emplace_back("update"); };

    phone.Frame();
    EXPECT_THAT(trace, ElementsAre());
    EXPECT_TRUE(old_keeper.expired());
    EXPECT_TRUE(old_item.expired());
    // The new Keeper exists by the end of the frame but has not been updated in it.
    EXPECT_EQ(phone.Get<Keeper>().updates, 0);
}

TEST_F(World_Test, Handlers_may_change_the_subscriptions_during_a_dispatch) {
    Event<> event;
    auto& probe = phone.Get<Probe>();
    Subscription second;
    Subscription added;
    probe.Listen(event, [&] { trace.emplace_back("replaced"); });
    // Listening again to the same event replaces the component's earlier handler, so "replaced" is
    // never noted.
    probe.Listen(event, [&] {
        trace.emplace_back("first");
        second.Reset();
        // A handler added during a dispatch does not take part in it, and one reset during it is
        // no longer called.
        added = event.Subscribe([&] { trace.emplace_back("added"); });
    });
    second = event.Subscribe([&] { trace.emplace_back("second"); });
    event.Raise();
    EXPECT_THAT(trace, ElementsAre("first"));
}

// Opens its splash as it starts, and leaves the content until the splash is drawn.
struct Launcher final : Component {
    Launcher(World& world, Trace& kept) : Component(world), trace(kept) {}

    void Start() override {
        trace.emplace_back("splash");
        Get_World().After_Launch_Drawn([this] { trace.emplace_back("content"); });
    }
    void Update(float /*frame_time*/) override { trace.emplace_back("update"); }
    void On_Focus(bool /*has_focus*/) override { trace.emplace_back("focus"); }
    void Try_Canvas_Click(std::string_view command) override { trace.emplace_back(command); }

    Trace& trace;
};

TEST(World_Launch, Work_left_until_the_first_frame_runs_before_whatever_reaches_the_world_first) {
    // Each label is also the note that its action leaves in the trace, apart from "drawn", which
    // leaves none.
    const std::pair<const char*, std::function<void(World&)>> firsts[] = {
        {"drawn", [](World& world) { world.Finish_Launch(); }},
        {"update", [](World& world) { world.Tick(0.1f); }},
        {"focus", [](World& world) { world.Set_Focus(false); }},
        {"Close", [](World& world) { world.Find<Launcher>()->Receive("command", std::string("Close")); }},
    };
    for (const auto& [first, reach] : firsts) {
        fake::Phone phone;
        World& world = phone.New_World();
        Trace trace;
        world.Define_Scene("loading", [&trace](World& built) { built.Add<Launcher>(trace); });
        // Must come before Launch, or the content would run within the launch itself.
        world.Draw_Launch_First();
        world.Launch("loading");
        EXPECT_THAT(trace, ElementsAre("splash")) << first;
        reach(world);
        // Sent again after every first action to show that the content runs once only, whoever set
        // it off.
        world.Finish_Launch();
        world.Tick(0.1f);
        const Trace then = std::string_view(first) == "drawn" ? Trace{"splash", "content", "update"}
                                                              : Trace{"splash", "content", first, "update"};
        EXPECT_EQ(trace, then) << first;

        // A restart has nothing to wait for: the window is already drawing.
        trace.clear();
        world.Restart();
        world.Tick(0.1f);
        // No "update" here: the tick right after a restart does not update the new component.
        EXPECT_THAT(trace, ElementsAre("splash", "content")) << first;
    }
}

TEST(World_Launch, Without_a_window_that_draws_first_nothing_waits) {
    fake::Phone phone;
    World& world = phone.New_World();
    Trace trace;
    world.Define_Scene("loading", [&trace](World& built) { built.Add<Launcher>(trace); });
    world.Launch("loading");
    // No frame and no tick was needed: the content runs before Launch returns.
    EXPECT_THAT(trace, ElementsAre("splash", "content"));
}

} // namespace
