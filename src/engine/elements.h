// View elements: plain state that a component owns and sets, and that a screen binds to by name.
// `Text _tmp_Name{this, "name"}` is `view.name` in QML, with `view.name.text` and `view.name.active`.
#pragma once

#include "engine/component.h"

namespace engine {

// A part of a screen that can be shown, hidden, faded and tinted.
class Element : public Bindable, public Binding {
public:
    Element(Component* owner, std::string_view name, bool active = true);

    void Set_Active(bool active) { _active.Set(active); }
    [[nodiscard]] bool Is_Active() const { return _active.Get(); }
    void Set_Opacity(float opacity);
    [[nodiscard]] float Get_Opacity() const { return _opacity.Get(); }
    void Set_Color(Color color) { _color.Set(color); }
    [[nodiscard]] Color Get_Color() const { return _color.Get(); }

    [[nodiscard]] Value Read() override { return static_cast<Bindable*>(this); }

protected:
    [[nodiscard]] Component& Get_Owner() const { return _component; }

private:
    friend class Component;

    // Runs with the owner's update.
    virtual void Advance(float /*frame_time*/) {}

    Component& _component;
    Property<bool> _active;
    Property<float> _opacity{this, "opacity", 1};
    Property<Color> _color{this, "color"};
};

class Text : public Element {
public:
    using Element::Element;

    void Set_Text(std::string_view text) { _text.Set(std::string(text)); }
    [[nodiscard]] const std::string& Get_Text() const { return _text.Get(); }

private:
    Property<std::string> _text{this, "text"};
};

// A packaged picture, a bar or a ring. The fill is the share that is drawn, from 0 to 1.
class Image : public Element {
public:
    using Element::Element;

    // The picture's path among the packaged images; empty for none.
    void Set_Sprite(std::string_view path) { _sprite.Set(std::string(path)); }
    [[nodiscard]] const std::string& Get_Sprite() const { return _sprite.Get(); }
    void Set_Fill(float fill);
    [[nodiscard]] float Get_Fill() const { return _fill.Get(); }

private:
    Property<std::string> _sprite{this, "sprite"};
    Property<float> _fill{this, "fill"};
};

// Plays named states on the frame clock. The view derives the motion from `state` and `progress`,
// so an animation ends at the same moment with or without a window.
class Animator : public Element {
public:
    struct State {
        std::string name;
        float duration = 0;
        // Entered when the state has played; empty stays in it.
        std::string next;
        std::function<void()> on_end;
    };

    // The first state is the resting one. A state that is not listed has no duration.
    Animator(Component* owner, std::string_view name, std::vector<State> states);

    // Plays a state from its start, also when it is the current one.
    void Play(std::string_view state);
    [[nodiscard]] const std::string& Get_State() const { return _state.Get(); }
    [[nodiscard]] bool Is_In(std::string_view state) const { return Get_State() == state; }

private:
    void Advance(float frame_time) override;

    std::vector<State> _states;
    const State* _playing = nullptr;
    float _elapsed = 0;
    Property<std::string> _state{this, "state"};
    Property<float> _progress{this, "progress", 1};
};

} // namespace engine
