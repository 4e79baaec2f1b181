/*
 * Limits shares to the range 0 to 1 and plays named animation states on the frame time that the
 * owning component hands to Advance.
 */
#include "engine/elements.h"

#include <algorithm>

namespace engine {
namespace {

// Also turns NaN, as from 0 / 0, into 0.
float Share(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

} // namespace

Element::Element(Component* owner, std::string_view name, bool active)
    : Binding(owner, name), _component(*owner), _active(this, "active", active) {
    owner->_elements.push_back(this);
}

void Element::Set_Opacity(float opacity) {
    _opacity.Set(Share(opacity));
}

void Image::Set_Fill(float fill) {
    _fill.Set(Share(fill));
}

Animator::Animator(Component* owner, std::string_view name, std::vector<State> states)
    : Element(owner, name), _states(std::move(states)) {
    if (!_states.empty()) {
        _state.Set(_states.front().name);
    }
}

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(_states, state, &State::name);
    _playing = found == _states.end() ? nullptr : &*found;
    _elapsed = 0;
    // A listed state without a duration shows full progress here but ends in the next Advance, so
    // on_end never runs inside Play.
    _progress.Set(_playing && _playing->duration > 0 ? 0 : 1);
    _state.Set(std::string(state));
}

void Animator::Advance(float frame_time) {
    if (!_playing) {
        return;
    }
    _elapsed += frame_time;
    if (_elapsed < _playing->duration) {
        _progress.Set(_elapsed / _playing->duration);
        return;
    }
    // Cleared first, so that a Play below can set it anew. Time beyond the end is dropped: a 0.5
    // state left at 0.6 starts its successor at 0.
    const State& ended = *std::exchange(_playing, nullptr);
    _progress.Set(1);
    if (!ended.next.empty()) {
        Play(ended.next);
    }
    // Runs last, so a Play made by the callback overrides the successor.
    if (ended.on_end) {
        ended.on_end();
    }
}

} // namespace engine
