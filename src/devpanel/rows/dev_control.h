// A caption in the developer panel that may carry a command: a button as it stands, and the base of
// every row. It is plain data, not a component, so thousands of them cost a frame nothing.
#pragma once

#include "engine/bindable.h"

#include <functional>

namespace settee {

class Dev_Control : public engine::Bindable, public std::enable_shared_from_this<Dev_Control> {
public:
    using Action = std::function<void()>;

    explicit Dev_Control(std::string_view caption) : _caption(this, "caption", std::string(caption)) {}

    void Set_Command(std::string_view command, Action action);
    void Set_Color(engine::Color color) { _color.Set(color); }
    void Set_Ticked(bool ticked) { _ticked.Set(ticked); }
    // For one of several buttons of which one is the current choice.
    void Set_Chosen(bool chosen);

    // Message: "command", with this control's command.
    void Receive(std::string_view message, const engine::Value& value) final;

private:
    engine::Property<std::string> _caption;
    engine::Property<std::string> _command{this, "command"};
    engine::Property<engine::Color> _color{this, "color"};
    engine::Property<bool> _ticked{this, "ticked"};
    Action _action;
};

} // namespace settee
