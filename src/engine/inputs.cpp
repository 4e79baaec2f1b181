/*
 * Turns messages from the view into state that the rules read, cutting or clamping values on the
 * way. Text and dropdown rows go through the same setters from code and from the view, so both
 * raise the change event, while the scale and the scroll view raise On_Moved only from Receive.
 */
#include "engine/inputs.h"

#include "engine/text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Is_Set(const Value& value) {
    // True only for a variant that holds the bool true; the int 1 does not count.
    return value == Value(true);
}

} // namespace

Input::Input(Component* owner, std::string_view name, int limit) : Element(owner, name), _limit(this, "limit", limit) {}

void Input::Set_Text(std::string_view text) {
    if (_text.Set(std::string(Get_Limit() > 0 ? Utf16_Prefix(text, Get_Limit()) : text))) {
        On_Value_Changed.Raise();
    }
}

void Input::Receive(std::string_view message, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value); text && message == "text") {
        Set_Text(*text);
    } else if (message == "editing" && _editing != Is_Set(value)) {
        // Only a change of the flag gets here, so begin and end events alternate, and the handlers
        // already read the new state.
        _editing = !_editing;
        (_editing ? On_Begin_Edit : On_End_Edit).Raise();
    }
}

void Dropdown::Set_Options(std::vector<std::string> options) {
    _options.Set(std::move(options));
    // Fits the row to the new list: row 4 becomes 2 when three options remain.
    Set_Value_Silently(Get_Value());
}

void Dropdown::Set_Value(int row) {
    const int before = Get_Value();
    Set_Value_Silently(row);
    if (Get_Value() != before) {
        On_Value_Changed.Raise();
    }
}

void Dropdown::Set_Value_Silently(int row) {
    // Without options the upper bound is -1, and the outer max lifts the result to 0.
    _value.Set(std::max(0, std::min(row, static_cast<int>(Get_Options().size()) - 1)));
}

std::string Dropdown::Get_Caption() const {
    return Get_Options().empty() ? std::string() : Get_Options()[static_cast<std::size_t>(Get_Value())];
}

void Dropdown::Receive(std::string_view message, const Value& value) {
    if (message == "value") {
        Set_Value(static_cast<int>(As_Float(value)));
    }
}

void Scale::Set_Positions(int positions) {
    _positions.Set(positions);
    // Moves the current value onto the new grid.
    Set_Value(Get_Value());
}

float Scale::Quantize(float value) const {
    const float share = value > 0 ? std::min(value, 1.0f) : 0;
    if (Get_Positions() < 2) {
        return share;
    }
    const auto intervals = static_cast<float>(Get_Positions() - 1);
    // With five positions there are four intervals: 0.4 gives 1.6, rounds to 2 and becomes 0.5.
    return std::nearbyint(share * intervals) / intervals;
}

void Scale::Receive(std::string_view message, const Value& value) {
    if (message == "value" && _value.Set(Quantize(As_Float(value)))) {
        On_Moved.Raise();
    }
}

void Scroll_View::Set_Offset(float offset) {
    _offset = offset;
    _velocity = 0;
    _requested_offset.Set(offset);
    _requests.Set(_requests.Get() + 1);
}

void Scroll_View::Receive(std::string_view message, const Value& value) {
    const auto* numbers = std::get_if<std::vector<float>>(&value);
    if (message == "scroll" && numbers && numbers->size() == 3) {
        // Range and velocity are stored before the event, so handlers see one complete report; an
        // unchanged offset updates them without raising it.
        const bool moved = std::exchange(_offset, (*numbers)[0]) != (*numbers)[0];
        _range = (*numbers)[1];
        _velocity = (*numbers)[2];
        if (moved) {
            On_Moved.Raise();
        }
    } else if (message == "dragging") {
        (Is_Set(value) ? On_Begin_Drag : On_End_Drag).Raise();
    }
}

} // namespace engine
