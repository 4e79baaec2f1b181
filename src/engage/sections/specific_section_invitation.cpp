/*
 * Fills an invitation's drawing and two texts, and passes a matching click on to the derived
 * section's Accept.
 */
#include "engage/sections/specific_section_invitation.h"

namespace settee {

void Specific_Section_Invitation::Show(std::string_view sprite, std::string_view description_key,
                                       std::string_view button_key) {
    _picture.Set_Sprite(sprite);
    Specific_Loc_Description_.Enable_Initiate(description_key);
    Specific_Loc_Button_.Enable_Initiate(button_key);
}

void Specific_Section_Invitation::Try_Canvas_Click(std::string_view command) {
    // Try_Begin_Interaction comes first, so it also runs for commands that turn out not to match.
    if (Try_Begin_Interaction(command) && command == _command.Get()) {
        Accept();
    }
}

} // namespace settee
