// The base of the small home sections that invite the couple to one thing outside play: a
// drawing, a few words and one button.
#pragma once

#include "frame/texts/specific_loc.h"
#include "home/section/specific_section.h"

namespace settee {

class Master_Navigation_External;
class Master_Production_Build_Settings;

class Specific_Section_Invitation : public Specific_Section {
public:
    Specific_Section_Invitation(engine::World& world, std::string command)
        : Specific_Section(world), _command(this, "command", std::move(command)) {}

    void Try_Canvas_Click(std::string_view command) final;

protected:
    virtual void Accept() = 0;
    void Show(std::string_view sprite, std::string_view description_key, std::string_view button_key);

    engine::Ref<Master_Navigation_External> Master_Navigation_External_{this};
    engine::Ref<Master_Production_Build_Settings> Master_Production_Build_Settings_{this};

private:
    engine::Property<std::string> _command;
    engine::Image _picture{this, "picture"};
    Specific_Loc Specific_Loc_Description_{this, "description"};
    Specific_Loc Specific_Loc_Button_{this, "button"};
};

} // namespace settee
