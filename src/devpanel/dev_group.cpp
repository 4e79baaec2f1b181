/*
 * Keeps a group's rows and a map from command names to actions. A tap does not run the action
 * directly: the control sends the command name to the panel, and Try_Run is where a group looks
 * the name up and runs it. Rows that show records are put off until the first Update_Visual.
 */
#include "devpanel/dev_group.h"

#include "devpanel/master_dev.h"

namespace settee {

Dev_Group::Dev_Group(engine::World& world, std::string_view caption)
    : Component(world), _header(std::make_shared<Dev_Row>(caption)) {
    _header->Make_Fold("Extend_Group");
    // Flips the fold once from the state in which Make_Fold leaves it.
    _header->Toggle_Extend();
}

void Dev_Group::Update_Visual() {
    // exchange sets the flag before Generate_Rows runs, so a nested call cannot make the rows
    // twice. Later openings just update the header.
    if (!std::exchange(_bln_Is_Initiated, true)) {
        Generate_Rows();
    }
    _header->Update_Visual();
}

bool Dev_Group::Try_Run(std::string_view command) const {
    const auto found = _commands.find(command);
    if (found == _commands.end()) {
        return false;
    }
    found->second();
    return true;
}

Master_Dev& Dev_Group::Panel() const {
    return *Master_Dev_;
}

void Dev_Group::Add_Command(std::string_view command, Action action) {
    // emplace keeps an existing entry, so the first action added under a name in this group stays.
    _commands.emplace(command, std::move(action));
}

Dev_Control& Dev_Group::Add_Button(Dev_Row& row, std::string_view caption, std::string_view command, Action action) {
    Add_Command(command, std::move(action));
    return row.Add_Button(caption, command, Relay(command));
}

Dev_Row& Dev_Group::Add_Fold(std::string_view caption, std::string_view command) {
    Dev_Row& fold = Body().Add_Fold(caption, command);
    fold.Set_Command(command, Relay(command));
    // Holds a plain reference, so the row must live as long as the command can be run.
    Add_Command(command, [&fold] { fold.Toggle_Extend(); });
    return fold;
}

Dev_Row& Dev_Group::Add_Switch(std::string_view caption, std::string_view command, Dev_Row::Source source,
                               Action action) {
    Dev_Row& line = Body().Add_Live_Line(caption, std::move(source));
    line.Set_Command(command, Relay(command));
    Add_Command(command, [&line, action = std::move(action)] {
        // The action comes first, so that the line is read again with the new state.
        action();
        line.Update_Visual();
    });
    return line;
}

Dev_Row& Dev_Group::Add_Switch(std::string_view caption, std::string_view command, bool& flag, Dev_Status (*form)(bool),
                               Action after) {
    // Binds the flag by reference, so it must outlive the group's commands. With the flag false,
    // one tap makes it true, then runs the optional follow-up, then shows form(true).
    const auto toggle = [&flag, after = std::move(after)] {
        flag = !flag;
        if (after) {
            after();
        }
    };
    return Add_Switch(
        caption, command, [&flag, form] { return form(flag); }, toggle);
}

Dev_Group::Action Dev_Group::Relay(std::string_view command) const {
    // Copies the name into a string because the view may no longer be valid when the control is
    // tapped.
    return [this, command = std::string(command)] { Panel().Try_Canvas_Click(command); };
}

} // namespace settee
