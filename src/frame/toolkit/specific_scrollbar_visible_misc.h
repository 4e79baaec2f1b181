// Shows a text box's scrollbar only while there is something to scroll.
// Drawn by `TextBox { element: view.message; fader: view.fader }`.
#pragma once

#include "engine/inputs.h"

namespace settee {

class Specific_Scrollbar_Visible_Misc final : public engine::Component {
public:
    Specific_Scrollbar_Visible_Misc(engine::World& world, const engine::Input& field)
        : Component(world), _field(field) {}

    // Hides the bar at once when the field has been cleared, before the view has caught up.
    void Try_Force_Adjust_Visibility() { _opacity.Set(_field.Get_Text().empty() ? 0 : _opacity.Get()); }
    [[nodiscard]] float Get_Opacity() const { return _opacity.Get(); }

    // Message: "handle" with the handle's share of the track.
    void Receive(std::string_view message, const engine::Value& value) override {
        if (message == "handle") {
            _opacity.Set(engine::As_Float(value) < 1 ? 1 : 0);
        }
    }

private:
    const engine::Input& _field;
    engine::Property<float> _opacity{this, "opacity"};
};

} // namespace settee
