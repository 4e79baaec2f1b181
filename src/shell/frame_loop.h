// Ticks a world in real time: at the display's rate while something moves or the user acts, and
// about ten times a second otherwise. It also tells the world when the window gains or loses focus.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace engine {
class World;
}

namespace shell {

class App_Window;

class Frame_Loop final : public QObject {
    Q_OBJECT

public:
    Frame_Loop(engine::World& world, App_Window& window);

signals:
    void frameEnded();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Tick();
    void Wake();
    void Set_Focus(bool has_focus);

    engine::World& _world;
    App_Window& _window;
    QTimer _timer;
    QElapsedTimer _since_tick;
    QElapsedTimer _since_activity;
    bool _has_focus = true;
};

} // namespace shell
