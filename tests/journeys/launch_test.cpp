#include "app/scenes.h"
#include "frame/screens/master_canvas.h"
#include "frame/startup/master_persistent_scene_loading.h"
#include "shell/app_window.h"
#include "shell/frame_loop.h"
#include "shell/qml/system_sheets.h"
#include "support/fake_phone.h"

#include <QTest>

namespace {

using testing::Contains;
using testing::ElementsAre;

// The program's own start, in a window that draws: what each frame showed, and whether the content
// behind it had loaded by then.
TEST(Launch, The_splash_is_on_the_screen_before_the_content_behind_it_loads) {
    fake::Phone phone;
    const shell::System_Sheets sheets;
    engine::World& world = phone.New_World();
    shell::App_Window window(world, shell::App_Window::reference_size);
    std::vector<std::string> frames;
    QObject::connect(&window.Get_View(), &QQuickWindow::frameSwapped, [&] {
        const auto* loading = world.Find<settee::Master_Persistent_Scene_Loading>();
        frames.push_back(phone.Get<settee::Master_Canvas>().Get_Latest_Screen_Name_Open() +
                         (loading && loading->Get_Is_Finished_Loading() ? " loaded" : ""));
    });
    world.Draw_Launch_First();
    app::Launch(world);
    window.Sync();
    window.Get_View().show();
    const shell::Frame_Loop loop(world, window, sheets);

    ASSERT_TRUE(QTest::qWaitFor([&] { return world.Get_Scene_Name() == "Scene_Main"; }, 30'000));
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), "Canvas_Splash_Screen");
    EXPECT_THAT(frames, Contains("Canvas_Splash_Screen loaded"));
}

// A window that starts hidden draws nothing, and the start goes on without it.
TEST(Launch, A_window_that_is_never_drawn_does_not_hold_up_the_start) {
    fake::Phone phone;
    const shell::System_Sheets sheets;
    engine::World& world = phone.New_World();
    shell::App_Window window(world, shell::App_Window::reference_size);
    world.Draw_Launch_First();
    app::Launch(world);
    const shell::Frame_Loop loop(world, window, sheets);
    EXPECT_TRUE(QTest::qWaitFor([&] { return world.Get_Scene_Name() == "Scene_Main"; }, 30'000));
}

// The splash does not wait for the content to look as it does: its first frame is the same, pixel for
// pixel, as it is once the content has loaded.
TEST(Launch, The_splash_looks_the_same_before_the_content_loads) {
    fake::Phone phone;
    engine::World& world = phone.New_World();
    shell::App_Window window(world, shell::App_Window::reference_size);
    int frames = 0;
    QObject::connect(&window.Get_View(), &QQuickWindow::frameSwapped, [&] { ++frames; });
    world.Draw_Launch_First();
    app::Launch(world);
    window.Sync();
    window.Get_View().show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames > 0; }, 30'000));
    const QImage first = window.Get_View().grabWindow();
    ASSERT_FALSE(phone.Get<settee::Master_Persistent_Scene_Loading>().Get_Is_Finished_Loading());

    world.Finish_Launch();
    window.Sync();
    ASSERT_TRUE(phone.Get<settee::Master_Persistent_Scene_Loading>().Get_Is_Finished_Loading());
    const QImage loaded = window.Get_View().grabWindow();
    EXPECT_EQ(first.pixelColor(first.width() / 2, first.height() / 2), QColor("#F8DCD5"));
    EXPECT_TRUE(first == loaded);
}

} // namespace
