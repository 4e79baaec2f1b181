// Ticks a world in real time: at the display's rate while something moves or the user acts, and
// about ten times a second otherwise. It also tells the world when the app gains or loses focus,
// which it has while the window is active and no system sheet lies over it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace engine {
class World;
}

namespace shell {

class App_Window;
class System_Sheets;

class Frame_Loop final : public QObject {
    Q_OBJECT

public:
    Frame_Loop(engine::World& world, App_Window& window, const System_Sheets& sheets);

signals:
    void frameEnded();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Tick();
    void Wake();
    void Set_Window_Active(bool is_active);
    void Update_Focus();

    engine::World& _world;
    App_Window& _window;
    const System_Sheets& _sheets;
    QTimer _timer;
    QElapsedTimer _since_tick;
    QElapsedTimer _since_activity;
    bool _is_window_active = true;
    bool _has_focus = true;
};

} // namespace shell
