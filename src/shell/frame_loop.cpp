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
// The world waits for the window's first frame, unless it never comes, as for a window that starts hidden.
constexpr int longest_wait_for_first_frame_ms = 250;

} // namespace

Frame_Loop::Frame_Loop(engine::World& world, App_Window& window, const System_Sheets& sheets)
    : _world(world), _window(window), _sheets(sheets), _is_launching(world.Is_Launch_Drawn_First()) {
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &Frame_Loop::Tick);
    window.Get_View().installEventFilter(this);
    if (_is_launching) {
        // After the swap, so that the frame is on the screen before the work begins.
        _on_first_frame = connect(
            &window.Get_View(), &QQuickWindow::frameSwapped, this, [this] { Finish_Launch(); }, Qt::QueuedConnection);
    }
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
    case QEvent::Wheel:
        Finish_Launch();
        Wake();
        break;
    default: break;
    }
    return false;
}

void Frame_Loop::Tick() {
    if (_is_launching && !_since_tick.hasExpired(longest_wait_for_first_frame_ms)) {
        return;
    }
    Finish_Launch();
    // A sheet opens in the middle of a tap or a frame, but focus changes only between frames.
    Update_Focus();
    if (_has_ended) {
        return;
    }
    const float frame_time = static_cast<float>(_since_tick.nsecsElapsed()) / 1e9f;
    _since_tick.restart();
    if (!Survives([this, frame_time] { _world.Tick(std::min(frame_time, longest_frame_seconds)); })) {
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
        Survives([this, has_focus] { _world.Set_Focus(has_focus); });
        Wake();
    }
}

void Frame_Loop::Finish_Launch() {
    if (std::exchange(_is_launching, false) && !_has_ended) {
        disconnect(_on_first_frame);
        Survives([this] { _world.Finish_Launch(); });
    }
}

bool Frame_Loop::Survives(const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const std::runtime_error& error) {
        // The launch or a restart has met a profile that cannot be read.
        _has_ended = true;
        _world.Get_Platform().log.Write(error.what());
        _timer.stop();
        _window.Get_View().removeEventFilter(this);
        QCoreApplication::exit(EXIT_FAILURE);
        return false;
    }
}

} // namespace shell
