// The window that draws a world. The app and the driver both use it; they differ in what ticks it.
#pragma once

#include "engine/event.h"
#include "engine/geometry.h"
#include "shell/bridge/bridge.h"

#include <QQuickView>

#include <optional>

namespace engine {
class World;
}

namespace platform {
class Log;
class Package;
} // namespace platform

namespace shell {

class Shell;
class System_Sheets;

// Picks how Qt Quick draws. Call it before the first window is made.
void Choose_Graphics_Backend();

// What every window of the app's is made of, for one that has no world behind it: the fonts and the
// readers of assistive technology, then one of the module's files, then the title, icon and sizes.
void Prepare_View(QQuickView& view, platform::Log& log);
// Throws std::runtime_error when the file does not load.
void Load_View(QQuickView& view, const QString& name);
void Dress_Window(QQuickView& view, const platform::Package& package, QSize size);

class App_Window {
public:
    static constexpr QSize reference_size{390, 844};

    // The world must outlive the window.
    App_Window(engine::World& world, QSize size);
    App_Window(const App_Window&) = delete;
    App_Window& operator=(const App_Window&) = delete;
    ~App_Window();

    // Brings the screens up to date with the world, and answers whether anything has changed since
    // the last call. Call it after every tick.
    bool Sync();

    // Draws them over everything else. They must outlive the window.
    void Draw_Sheets(System_Sheets& sheets);

    [[nodiscard]] QQuickView& Get_View() { return _view; }

private:
    void Flush();
    [[nodiscard]] std::optional<engine::Rect> Measure(engine::Bindable& shown);

    engine::World& _world;
    // Before the view, so that the screens go first and never see their state vanish.
    Bridge _bridge;
    QQuickView _view;
    Shell* _shell;
    engine::Subscription _on_language;
    bool _has_changed = false;
    bool _layout_is_stale = false;
};

} // namespace shell
