// One collapsible group of the developer panel: its rows, and the panel commands that it answers.
// The groups are made when the panel is first used; groups/groups.h lists them.
#pragma once

#include "devpanel/rows/dev_row.h"
#include "engine/component.h"

#include <map>

namespace settee {

class Master_Dev;

class Dev_Group : public engine::Component {
public:
    [[nodiscard]] const std::shared_ptr<Dev_Row>& Get_Header() const { return _header; }

    // Runs on every opening: makes the rows that show records the first time, and reads the live lines again.
    virtual void Update_Visual();
    // False when the command is none of this group's.
    bool Try_Run(std::string_view command) const;

protected:
    using Action = Dev_Control::Action;

    Dev_Group(engine::World& world, std::string_view caption);

    // Makes the rows that show records, on the first opening.
    virtual void Generate_Rows() {}

    [[nodiscard]] Dev_Row& Body() const { return *_header; }
    [[nodiscard]] Master_Dev& Panel() const;

    // Each of these adds a panel command. Its control sends it through the panel, which checks access.
    void Add_Command(std::string_view command, Action action);
    Dev_Control& Add_Button(Dev_Row& row, std::string_view caption, std::string_view command, Action action);
    Dev_Row& Add_Fold(std::string_view caption, std::string_view command);
    // A live line that runs the action when it is tapped, and is then read again.
    Dev_Row& Add_Switch(std::string_view caption, std::string_view command, Dev_Row::Source source, Action action);
    // The same for a flag of the panel's own, in the form of Verdict or Alarm.
    Dev_Row& Add_Switch(std::string_view caption, std::string_view command, bool& flag, Dev_Status (*form)(bool),
                        Action after = {});

private:
    [[nodiscard]] Action Relay(std::string_view command) const;

    engine::Ref<Master_Dev> Master_Dev_{this};
    std::shared_ptr<Dev_Row> _header;
    std::map<std::string, Action, std::less<>> _commands;
    bool _bln_Is_Initiated = false;
};

} // namespace settee
