/*
 * Decides when a suspended coroutine may go on. A step asks the wait kept in its promise, and each
 * co_await puts a new wait there.
 */
#include "engine/step.h"

namespace engine {

bool Wait::Poll(Phase phase, float frame_time) {
    if (phase != _phase) {
        return false;
    }
    // Counts down only in its own phase; the condition is not called until the time has run out.
    _seconds -= frame_time;
    return _seconds <= 0 && (!_condition || _condition());
}

Wait Delay(float seconds) {
    return {Wait::Phase::Update, seconds, {}};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Phase::Update, 0, std::move(condition)};
}

Wait Next_Frame() {
    return {};
}

Wait End_Of_Frame() {
    return {Wait::Phase::Frame_End, 0, {}};
}

Step::~Step() {
    if (_handle) {
        _handle.destroy();
    }
}

bool Step::Is_Ready(Wait::Phase phase, float frame_time) const {
    return !_handle.done() && _handle.promise().wait.Poll(phase, frame_time);
}

void Step::Resume() const {
    const auto handle = _handle;
    handle.resume();
}

} // namespace engine
