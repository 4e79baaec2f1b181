/*
 * Ties a command name to an action and runs the action when a matching message arrives.
 */
#include "devpanel/rows/dev_control.h"

#include "devpanel/rows/dev_status.h"

namespace settee {

void Dev_Control::Set_Command(std::string_view command, Action action) {
    _command.Set(std::string(command));
    _action = std::move(action);
}

void Dev_Control::Set_Chosen(bool chosen) {
    Set_Color(chosen ? Color_Passed : Color_Neutral);
    Set_Ticked(chosen);
}

void Dev_Control::Receive(std::string_view message, const engine::Value& value) {
    // A control without an action, such as a plain caption, ignores every message.
    if (_action && message == "command" && value == _command.Read()) {
        _action();
    }
}

} // namespace settee
