// View elements that the user changes: a text field, a dropdown, a stepped scale and a scroll view.
// The rules read the same state that the control shows.
#pragma once

#include "engine/elements.h"

namespace engine {

class Input : public Element {
public:
    // The limit counts UTF-16 units; 0 is none.
    Input(Component* owner, std::string_view name, int limit = 0);

    // Raises On_Value_Changed when the text differs. A text over the limit is cut.
    void Set_Text(std::string_view text);
    [[nodiscard]] const std::string& Get_Text() const { return _text.Get(); }
    void Set_Placeholder(std::string_view text) { _placeholder.Set(std::string(text)); }
    [[nodiscard]] int Get_Limit() const { return _limit.Get(); }
    [[nodiscard]] bool Is_Editing() const { return _editing; }

    // Messages: "text", and "editing" with a flag.
    void Receive(std::string_view message, const Value& value) override;

    Event<> On_Value_Changed;
    Event<> On_Begin_Edit;
    Event<> On_End_Edit;

private:
    Property<std::string> _text{this, "text"};
    Property<std::string> _placeholder{this, "placeholder"};
    Property<int> _limit;
    bool _editing = false;
};

class Dropdown : public Element {
public:
    using Element::Element;

    // Keeps the chosen row where it still exists, and raises nothing.
    void Set_Options(std::vector<std::string> options);
    [[nodiscard]] const std::vector<std::string>& Get_Options() const { return _options.Get(); }

    // Raises On_Value_Changed when the row differs, as the user's pick does.
    void Set_Value(int row);
    void Set_Value_Silently(int row);
    [[nodiscard]] int Get_Value() const { return _value.Get(); }
    // The chosen row's text; empty without options.
    [[nodiscard]] std::string Get_Caption() const;

    // Message: "value" with a row.
    void Receive(std::string_view message, const Value& value) override;

    Event<> On_Value_Changed;

private:
    Property<std::vector<std::string>> _options{this, "options"};
    Property<int> _value{this, "value"};
};

// A value from 0 to 1. With n positions it is always exactly float(k) / float(n - 1); with fewer
// than two it is free.
class Scale : public Element {
public:
    using Element::Element;

    void Set_Positions(int positions);
    [[nodiscard]] int Get_Positions() const { return _positions.Get(); }
    void Set_Value(float value) { _value.Set(Quantize(value)); }
    [[nodiscard]] float Get_Value() const { return _value.Get(); }
    [[nodiscard]] float Quantize(float value) const;

    // Message: "value".
    void Receive(std::string_view message, const Value& value) override;

    // Raised for the user's changes only.
    Event<> On_Moved;

private:
    Property<int> _positions{this, "positions"};
    Property<float> _value{this, "value"};
};

// Scrolls along one axis. The offset is the distance from the top or from the left edge.
class Scroll_View : public Element {
public:
    using Element::Element;

    // Moves the content and stops its inertia.
    void Set_Offset(float offset);
    void Scroll_To_Top() { Set_Offset(0); }
    [[nodiscard]] float Get_Offset() const { return _offset; }
    [[nodiscard]] bool Is_At_Top() const { return _offset <= 0; }
    // How far the content can move; 0 when it fits.
    [[nodiscard]] float Get_Range() const { return _range; }
    // Units per second, positive towards the end.
    [[nodiscard]] float Get_Velocity() const { return _velocity; }

    // Messages: "scroll" with offset, range and velocity, and "dragging" with a flag.
    void Receive(std::string_view message, const Value& value) override;

    Event<> On_Moved;
    Event<> On_Begin_Drag;
    Event<> On_End_Drag;

private:
    float _offset = 0;
    float _range = 0;
    float _velocity = 0;
    Property<float> _requested_offset{this, "requestedOffset"};
    // The count lets the view tell a repeated request from no request. The view acts when it changes, and is
    // updated in this order, so it has to come after the offset.
    Property<int> _requests{this, "requests"};
};

} // namespace engine
