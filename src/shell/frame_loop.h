// Ticks a world in real time: at the display's rate while something moves or the user acts, and
// about ten times a second otherwise. It also tells the world when the app gains or loses focus,
// which it has while the window is active and no system sheet lies over it. What the launch left until
// its first frame was drawn runs as soon as that frame is on the screen, or before any input or tick.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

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
    void Finish_Launch();
    // Answers false where the call met a profile that cannot be read, which ends the program.
    bool Survives(const std::function<void()>& call);

    engine::World& _world;
    App_Window& _window;
    const System_Sheets& _sheets;
    QMetaObject::Connection _on_first_frame;
    QTimer _timer;
    QElapsedTimer _since_tick;
    QElapsedTimer _since_activity;
    bool _is_window_active = true;
    bool _has_focus = true;
    // Till the first frame is drawn, or the world's wait for it is over.
    bool _is_launching;
    bool _has_ended = false;
};

} // namespace shell
