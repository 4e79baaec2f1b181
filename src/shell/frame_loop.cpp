#include "shell/frame_loop.h"

#include "engine/world.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "shell/app_window.h"
#include "shell/qml/system_sheets.h"

#include <QCoreApplication>

namespace shell {
namespace {

constexpr int idle_interval_ms = 100;
// Longer than the input block, which so always runs at the full rate.
constexpr int stay_awake_ms = 600;
// A longer gap is a suspended machine, and that time must not count towards any wait.
constexpr float longest_frame_seconds = 0.25f;

} // namespace

Frame_Loop::Frame_Loop(engine::World& world, App_Window& window, const System_Sheets& sheets)
    : _world(world), _window(window), _sheets(sheets) {
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &Frame_Loop::Tick);
    window.Get_View().installEventFilter(this);
    _since_tick.start();
    Wake();
}

bool Frame_Loop::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn: Set_Window_Active(true); break;
    case QEvent::FocusOut:
    case QEvent::Close: Set_Window_Active(false); break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::Wheel: Wake(); break;
    default: break;
    }
    return false;
}

void Frame_Loop::Tick() {
    // A sheet opens in the middle of a tap or a frame, but focus changes only between frames.
    Update_Focus();
    const float frame_time = static_cast<float>(_since_tick.nsecsElapsed()) / 1e9f;
    _since_tick.restart();
    try {
        _world.Tick(std::min(frame_time, longest_frame_seconds));
    } catch (const std::runtime_error& error) {
        // A restart has met a profile that cannot be read.
        _world.Get_Platform().log.Write(error.what());
        _timer.stop();
        _window.Get_View().removeEventFilter(this);
        QCoreApplication::exit(EXIT_FAILURE);
        return;
    }
    emit frameEnded();
    if (_window.Sync()) {
        Wake();
    } else if (_since_activity.hasExpired(stay_awake_ms) && _timer.interval() != idle_interval_ms) {
        _timer.start(idle_interval_ms);
    }
}

void Frame_Loop::Wake() {
    _since_activity.start();
    const int interval = 1000 / std::max(_world.Get_Platform().device.Get_Target_Frame_Rate(), 1);
    if (_timer.interval() != interval) {
        _timer.start(interval);
    }
}

void Frame_Loop::Set_Window_Active(bool is_active) {
    _is_window_active = is_active;
    Update_Focus();
}

void Frame_Loop::Update_Focus() {
    const bool has_focus = _is_window_active && !_sheets.Is_Open();
    if (std::exchange(_has_focus, has_focus) != has_focus) {
        _world.Set_Focus(has_focus);
        Wake();
    }
}

} // namespace shell
