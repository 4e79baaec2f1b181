// Resumable steps: coroutines that wait on the frame loop, so that a sequence reads top to bottom.
//
//     Step Splash::Run() {
//         co_await Delay(0.5f);
//         co_await Until([this] { return _loaded; });
//     }
//
// Component::Start_Step runs one. A step takes its arguments by value, as it outlives the call.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

// What a suspended step waits for. Every wait yields at least once.
class Wait {
public:
    enum class Phase { Update, Frame_End };

    Wait() = default;
    Wait(Phase phase, float seconds, std::function<bool()> condition)
        : _phase(phase), _seconds(seconds), _condition(std::move(condition)) {}

    [[nodiscard]] bool Poll(Phase phase, float frame_time);

private:
    Phase _phase = Phase::Update;
    float _seconds = 0;
    std::function<bool()> _condition;
};

[[nodiscard]] Wait Delay(float seconds);
[[nodiscard]] Wait Until(std::function<bool()> condition);
[[nodiscard]] Wait Next_Frame();
[[nodiscard]] Wait End_Of_Frame();

class [[nodiscard]] Step {
public:
    struct promise_type {
        Wait wait;

        Step get_return_object() { return Step(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Step(Step&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Step& operator=(Step&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Step();

    [[nodiscard]] bool Is_Done() const { return _handle.done(); }
    [[nodiscard]] bool Is_Ready(Wait::Phase phase, float frame_time) const;

    // The step may start others, which moves this object; the coroutine itself stays where it is.
    void Resume() const;

private:
    explicit Step(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

} // namespace engine
